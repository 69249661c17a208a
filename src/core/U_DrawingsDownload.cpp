/*
 * Builds the address of a drawings file below a base address and downloads it synchronously, in a
 * local event loop, within three limits: a byte count, a deadline for the whole transfer and a
 * timeout for silence. cancel, called from code that runs inside that loop, aborts the waiting
 * reply. Each fetch returns the address it used with the body, or with an error text and a
 * cancelled flag. knownOffline lets a caller skip the attempt when the system reports no network.
 */
#include "U_DrawingsDownload.h"

#include "U_ProgramFiles.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace {

// Appended to the base address's path; the file name follows it.
const QString FilesPath = QStringLiteral("/download2/drawingsdownload/");

// Example: 1500 gives "1.5".
QString seconds(int ms)
{
    return QString::number(ms / 1000.0);
}

} // namespace

QUrl DrawingsDownload::fileUrl(const QString &baseAddress, const QString &fileName)
{
    QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment() || !ProgramFiles::isPlainName(fileName))
        return {};
    QString path = url.path();
    // Trailing slashes are removed so that the leading slash of FilesPath is not doubled.
    while (path.endsWith(u'/'))
        path.chop(1);
    // Decoded: every character of the name stands for itself and is percent-encoded on the wire.
    url.setPath(path + FilesPath + fileName, QUrl::DecodedMode);
    return url;
}

QByteArray DrawingsDownload::userAgent()
{
    return QByteArrayLiteral("Stelvane/" STELVANE_VERSION);
}

// False means only "not known to be offline", also when no network information backend can be
// loaded.
bool DrawingsDownload::knownOffline(const QString &baseAddress)
{
    // A server on this machine is reached without any network.
    const QString host = QUrl(baseAddress.trimmed()).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
        return false;
    if (!QNetworkInformation::loadDefaultBackend())
        return false;
    const QNetworkInformation *information = QNetworkInformation::instance();
    return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

// An invalid address returns at once with an error. Otherwise the result is decided after the
// reply finishes, by the first of these that holds: cancel, size, deadline, silence, HTTP status,
// other network error, empty body.
DrawingsDownload::Result DrawingsDownload::fetch(const QString &baseAddress, const QString &fileName,
                                                 const Limits &limits)
{
    Result result;
    const QUrl url = fileUrl(baseAddress, fileName);
    result.url = url;
    if (url.isEmpty()) {
        result.error
            = QStringLiteral("\"%1\" and \"%2\" make no http or https address of a file").arg(baseAddress, fileName);
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // Follows redirects except those that would go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Aborts the reply when no data arrive for silenceMs.
    request.setTransferTimeout(limits.silenceMs);

    // Reset for each fetch, so a cancel of an earlier fetch does not carry over.
    m_cancelled = false;
    enum class Stopped { No, TooLarge, Deadline } stopped = Stopped::No;
    QNetworkReply *reply = manager.get(request);
    m_reply = reply;
    QByteArray body;
    // Only the first reason is kept, and none after a cancel. The abort finishes the reply, which
    // ends the loop.
    const auto stop = [&](Stopped why) {
        if (stopped == Stopped::No && !m_cancelled)
            stopped = why;
        reply->abort();
    };
    // The body is taken as it comes, so that neither it nor the reply's own
    // buffer grows past the limit before the transfer is stopped.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] {
        // A declared length over the limit stops the transfer before any of the body is read.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes)
            stop(Stopped::TooLarge);
    });
    connect(reply, &QIODevice::readyRead, this, [&] {
        const qint64 room = limits.maxBytes - body.size();
        // Reads at most one byte more than the room left, which is enough to prove the file too
        // large. Example: with maxBytes 100 and 90 bytes held, up to 11 are read; 11 make 101, and
        // the transfer stops.
        body += reply->read(std::max<qint64>(room, 0) + 1);
        if (body.size() > limits.maxBytes)
            stop(Stopped::TooLarge);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [&] { stop(Stopped::Deadline); });
    // A reply that has already finished, for example after an immediate error, needs no loop.
    if (!reply->isFinished()) {
        // Counts from the start of the wait, so it bounds the whole transfer, however steadily the
        // data come.
        deadline.start(limits.deadlineMs);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // From here on, a cancel finds no reply and does nothing.
    m_reply.clear();
    // Bytes left after a normal finish are taken too, and the limit is checked again below.
    if (stopped == Stopped::No && !m_cancelled && reply->bytesAvailable() > 0)
        body += reply->readAll();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("cancelled");
    } else if (stopped == Stopped::TooLarge || body.size() > limits.maxBytes) {
        result.error = QStringLiteral("%1 is too large for a drawings file: more than %2 bytes")
                           .arg(url.toDisplayString())
                           .arg(limits.maxBytes);
    } else if (stopped == Stopped::Deadline) {
        result.error = QStringLiteral("%1 did not send the whole file within %2 seconds")
                           .arg(url.host(), seconds(limits.deadlineMs));
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // The transfer timeout aborts the reply as a cancel would.
        result.error
            = QStringLiteral("nothing received from %1 for %2 seconds").arg(url.host(), seconds(limits.silenceMs));
    } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        // Said by its number: the network error of an error status names no status.
        result.error = QStringLiteral("%1 answered with status %2").arg(url.toDisplayString()).arg(status.toInt());
    } else if (error != QNetworkReply::NoError) {
        // Any other network error is described by Qt's own text.
        result.error = reply->errorString();
    } else {
        result.body = std::move(body);
        // A successful but empty answer still counts as a failure.
        if (result.body.isEmpty())
            result.error = url.toDisplayString() + QStringLiteral(" is empty");
    }
    return result;
}

// The default Limits.
DrawingsDownload::Result DrawingsDownload::fetch(const QString &baseAddress, const QString &fileName)
{
    return fetch(baseAddress, fileName, Limits());
}

// Does nothing unless a fetch is waiting on its reply.
void DrawingsDownload::cancel()
{
    if (!m_reply)
        return;
    // Set before the abort, so the resulting cancel error is reported as a cancel and stop records
    // no other reason.
    m_cancelled = true;
    m_reply->abort();
}
