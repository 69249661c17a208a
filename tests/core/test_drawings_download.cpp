// The download of a drawings file against a server on this machine: the
// address asked for, the request's headers, and every way it can fail.

#include "LocalHttpServer.h"
#include "U_DrawingsDownload.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimer>

namespace {

using Response = LocalHttpServer::Response;

TEST(DrawingsDownload, TheFileIsAskedForByItsEncodedNameUnderTheBaseAddress)
{
    // Percent, hash and question mark in a name become %25, %23 and %3F rather than starting an
    // escape, a fragment or a query, and a space becomes %20.
    const std::pair<const char *, const char *> addresses[] = {
        {"New York Midday Pick-4.dat", "/download2/drawingsdownload/New%20York%20Midday%20Pick-4.dat"},
        {"50%#1?.dat", "/download2/drawingsdownload/50%25%231%3F.dat"},
        // A name that looks encoded is still a name.
        {"a%20b.dat", "/download2/drawingsdownload/a%2520b.dat"},
    };
    LocalHttpServer server;
    // One canned answer serves every request in the loop, so each name gets the same body back and
    // only the path differs.
    server.answer(200, "3/7/2011 1 0 7\r\n");
    for (const auto &[name, path] : addresses) {
        // A fresh DrawingsDownload per name keeps each fetch apart from the one before it.
        DrawingsDownload download;
        const DrawingsDownload::Result result = download.fetch(server.baseAddress(), QString::fromUtf8(name));
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.body, QByteArray("3/7/2011 1 0 7\r\n"));
        ASSERT_FALSE(server.requests().isEmpty());
        // requests() keeps growing over the loop, so last() is the request made by this pass's
        // fetch.
        const LocalHttpServer::Request &request = server.requests().last();
        EXPECT_EQ(request.method, QByteArray("GET"));
        EXPECT_EQ(request.path, QByteArray(path));
        EXPECT_EQ(request.headers.value("accept"), QByteArray("text/html, */*"));
        // The user agent need only begin with the product token and a major.minor version;
        // anything after that is allowed.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stelvane/\\d+\\.\\d+"))
                        .match(QString::fromLatin1(request.headers.value("user-agent")))
                        .hasMatch())
            << request.headers.value("user-agent").toStdString();
    }
}

TEST(DrawingsDownload, OnlyHttpAndHttpsAddressesOfAPlainFileNameAreAskedFor)
{
    const QString name = QStringLiteral("d.dat");
    // Scheme and host come back lower-cased, and the fixed path is added after the base.
    EXPECT_EQ(DrawingsDownload::fileUrl(QStringLiteral("HTTPS://Www.Example.org"), name).toString(),
              QStringLiteral("https://www.example.org/download2/drawingsdownload/d.dat"));
    // A port and a base path are kept, and the base's trailing slash does not double before the
    // fixed path.
    EXPECT_EQ(DrawingsDownload::fileUrl(QStringLiteral("http://example.org:8080/mirror/"), name).toString(),
              QStringLiteral("http://example.org:8080/mirror/download2/drawingsdownload/d.dat"));
    // Each base here must give an empty URL: another scheme, no scheme at all, an empty string, no
    // host, a query, or a blank inside the host.
    for (const char *base : {"ftp://example.org", "file:///tmp", "www.example.org", "", "https://",
                             "javascript:alert(1)", "https://example.org/?file=", "https://exa mple.org"})
        EXPECT_TRUE(DrawingsDownload::fileUrl(QString::fromUtf8(base), name).isEmpty()) << base;
    // File names that are empty, dot entries, or hold a slash or backslash are refused, so the
    // name stays one path segment.
    for (const char *file : {"", ".", "..", "a/b.dat", "..\\b.dat"})
        EXPECT_TRUE(DrawingsDownload::fileUrl(QStringLiteral("https://example.org"), QString::fromUtf8(file)).isEmpty())
            << file;

    // Such an address fails without asking anything.
    LocalHttpServer server;
    server.answer(200, "3/7/2011 1 0 7\r\n");
    DrawingsDownload download;
    // Only the scheme changes, so the live server's host and port are kept and the empty request
    // log below shows nothing was sent.
    const QString ftp = server.baseAddress().replace(QStringLiteral("http:"), QStringLiteral("ftp:"));
    EXPECT_FALSE(download.fetch(ftp, name).ok());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(DrawingsDownload, ARedirectIsFollowed)
{
    LocalHttpServer server([](const LocalHttpServer::Request &request) -> std::optional<Response> {
        // Requests under /download2/ get a 302 with a relative Location, and any other path gets
        // the file.
        if (request.path.startsWith("/download2/"))
            return Response {302, {}, {{"Location", "/moved/d.dat"}}, {}, 0};
        return Response {200, "3/7/2011 1 0 7\r\n", {}, {}, 0};
    });
    DrawingsDownload download;
    const DrawingsDownload::Result result = download.fetch(server.baseAddress(), QStringLiteral("d.dat"));
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.body, QByteArray("3/7/2011 1 0 7\r\n"));
    // Two requests, the first and the one to the Location, show the redirect was followed once.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, QByteArray("/moved/d.dat"));
}

// Whatever the server says besides a file is a failure without a body.
TEST(DrawingsDownload, AnErrorStatusOrAnEmptyBodyFails)
{
    // The 500 carries a valid drawings body, so the status alone makes it fail, while the 200 and
    // 204 fail for their empty bodies.
    const std::pair<int, QByteArray> answers[] = {
        {404, "<html>Not found</html>"},
        {500, "3/7/2011 1 0 7\r\n"},
        {200, ""},
        {204, ""},
        {302, ""}, // a redirect to nowhere
    };
    LocalHttpServer server;
    for (const auto &[status, body] : answers) {
        // answer() replaces the canned reply before each fetch, so each case is served its own
        // status.
        server.answer(status, body);
        DrawingsDownload download;
        const DrawingsDownload::Result result = download.fetch(server.baseAddress(), QStringLiteral("d.dat"));
        EXPECT_FALSE(result.ok()) << status;
        // These failures come from the server, so cancelled stays false.
        EXPECT_FALSE(result.cancelled) << status;
        EXPECT_TRUE(result.body.isEmpty()) << status;
    }
}

TEST(DrawingsDownload, NoAnswerWithinTheTimeoutOrNoServerFails)
{
    // The handler returns no response, so the server takes the request and never answers.
    LocalHttpServer silent([](const LocalHttpServer::Request &) { return std::optional<Response>(); });
    DrawingsDownload download;
    const DrawingsDownload::Result late
        = download.fetch(silent.baseAddress(), QStringLiteral("d.dat"), {.silenceMs = 100});
    EXPECT_FALSE(late.ok());
    EXPECT_FALSE(late.cancelled);
    EXPECT_EQ(late.error, QStringLiteral("nothing received from 127.0.0.1 for 0.1 seconds"));
    // One recorded request shows the silence came after the request arrived, not from a failed
    // connection.
    EXPECT_EQ(silent.requests().size(), 1);

    const DrawingsDownload::Result refused = download.fetch(LocalHttpServer::closedAddress(), QStringLiteral("d.dat"));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.cancelled);
    // The network's state never keeps a server on this machine from being asked.
    EXPECT_FALSE(DrawingsDownload::knownOffline(silent.baseAddress()));
    EXPECT_FALSE(DrawingsDownload::knownOffline(QStringLiteral("http://localhost:8080")));
}

// A body past the limit is refused as soon as that is known: from the
// announced length before any of it comes, or from the bytes received.
TEST(DrawingsDownload, ABodyLargerThanTheLimitIsRefusedAtOnce)
{
    const QByteArray piece = QByteArray("4/18/2026 1 2 3 4\r\n").repeated(1000); // 19 KB
    // The counter is shared by endless and each case's server and is reset at the start of every
    // case.
    int sent = 0;
    const auto endless = [&] { return ++sent <= 200 ? piece : QByteArray(); }; // at most 3.8 MB
    struct Case
    {
        const char *name;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    // The first case announces a length far past the limit, and the second sends none, so only the
    // count of bytes received can trip it.
    const Case cases[] = {
        {"announced", {{"Content-Length", "100000000000"}}},
        {"without a length", {}},
    };
    for (const Case &c : cases) {
        sent = 0;
        // c is captured by reference, which holds because the server is destroyed at the end of
        // each pass.
        LocalHttpServer server([&](const LocalHttpServer::Request &) {
            return std::optional<Response>(Response {200, piece, c.headers, endless, 5});
        });
        DrawingsDownload download;
        const DrawingsDownload::Result result
            = download.fetch(server.baseAddress(), QStringLiteral("d.dat"), {.maxBytes = 64 * 1024});
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_TRUE(result.body.isEmpty()) << c.name;
        EXPECT_EQ(result.error,
                  server.baseAddress()
                      + QStringLiteral("/download2/drawingsdownload/d.dat is too large "
                                       "for a drawings file: more than 65536 bytes"))
            << c.name;
        // Stopped long before the server was done.
        EXPECT_LT(sent, 100) << c.name;
    }

    // Up to the limit a body is taken whole.
    LocalHttpServer server;
    server.answer(200, piece);
    DrawingsDownload download;
    // A limit equal to the body's size takes it whole, and one byte less refuses it, so the limit
    // is inclusive.
    EXPECT_EQ(download.fetch(server.baseAddress(), QStringLiteral("d.dat"), {.maxBytes = piece.size()}).body, piece);
    EXPECT_FALSE(download.fetch(server.baseAddress(), QStringLiteral("d.dat"), {.maxBytes = piece.size() - 1}).ok());
}

// Bytes that keep coming, but too slowly to end, do not keep the wait up
// beyond the deadline.
TEST(DrawingsDownload, ATransferThatNeverEndsFailsAtTheDeadline)
{
    int sent = 0;
    LocalHttpServer dripping([&](const LocalHttpServer::Request &) {
        // The body starts with "4", and endless then serves up to 500 chunks of "/".
        return std::optional<Response>(
            Response {200, "4", {}, [&] { return ++sent <= 500 ? QByteArray("/") : QByteArray(); }, 20});
    });
    DrawingsDownload download;
    // silenceMs of 5000 is far longer than any gap between chunks, so only the 300 ms deadline can
    // end the wait.
    const DrawingsDownload::Result result
        = download.fetch(dripping.baseAddress(), QStringLiteral("d.dat"), {.silenceMs = 5000, .deadlineMs = 300});
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(result.body.isEmpty());
    EXPECT_EQ(result.error, QStringLiteral("127.0.0.1 did not send the whole file within 0.3 seconds"));
    // Fewer than 250 chunks sent shows reading stopped well before the 500 were served.
    EXPECT_LT(sent, 250);
}

TEST(DrawingsDownload, ACancelEndsTheWait)
{
    LocalHttpServer silent([](const LocalHttpServer::Request &) { return std::optional<Response>(); });
    DrawingsDownload download;
    // A zero timer runs only when the event loop turns, which happens inside fetch, so running()
    // is true there while fetch waits.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(download.running());
        download.cancel();
    });
    const DrawingsDownload::Result result = download.fetch(silent.baseAddress(), QStringLiteral("d.dat"));
    // After cancel(), fetch returns with cancelled set, and running() is false again.
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(download.running());
}

} // namespace
