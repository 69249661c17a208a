// The download of a lottery's drawings file from the update server: one GET
// of the base address + "/download2/drawingsdownload/" + the file's name.
// Only the transfer; whether the body is a drawings file of the lottery is
// the caller's to check.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

class DrawingsDownload : public QObject
{
    Q_OBJECT
public:
    // A server that sends nothing for this long has failed.
    static constexpr int DefaultTimeoutMs = 30000;
    // Nor may a transfer go on for longer than this in all, however slowly
    // the bytes come.
    static constexpr int DefaultDeadlineMs = 300000;
    // The largest body taken: far above any real drawings file (30,000
    // drawings are about 0.6 MB), small enough to hold and check at once.
    static constexpr qint64 MaxBodyBytes = qint64(8) << 20;

    struct Limits
    {
        int silenceMs = DefaultTimeoutMs;
        int deadlineMs = DefaultDeadlineMs;
        qint64 maxBytes = MaxBodyBytes;
    };

    struct Result
    {
        QUrl url; // what was asked for
        QByteArray body;
        QString error; // why there is no body; empty when there is one
        bool cancelled = false; // ended by cancel(), not by the server
        bool ok() const { return error.isEmpty(); }
    };

    // The file's address on the server, the file name percent-encoded; an
    // empty URL when the base is not an http or https address with a host,
    // or the name is no plain file name.
    static QUrl fileUrl(const QString &baseAddress, const QString &fileName);
    // The program and its version, "Stelvane/0.1".
    static QByteArray userAgent();
    // Whether the system's network information says that the server cannot be
    // reached: the network is down and the server is not on this machine.
    // False where no backend loads or the backend does not know.
    static bool knownOffline(const QString &baseAddress);

    // GETs the file, following redirects that are no less safe, and waits in
    // a local event loop, so that windows are painted and can be used
    // meanwhile. Fails on a refused or broken connection, an error status,
    // nothing received for silenceMs, a transfer not over within deadlineMs,
    // a body announced or received larger than maxBytes (stopped as soon as
    // that is known), or an empty body.
    Result fetch(const QString &baseAddress, const QString &fileName, const Limits &limits);
    Result fetch(const QString &baseAddress, const QString &fileName);
    // Ends a fetch under way; it returns cancelled.
    void cancel();
    bool running() const { return !m_reply.isNull(); }

private:
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
};
