#include "U_DrawingsDownload.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QString FilesPath = QStringLiteral("/download2/drawingsdownload/");

// One path segment: a name that reaches no other folder of the server.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
        && !name.contains(u'\\');
}

} // namespace

QUrl DrawingsDownload::fileUrl(const QString &baseAddress, const QString &fileName)
{
    QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment() || !isPlainFileName(fileName))
        return {};
    QString path = url.path();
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

DrawingsDownload::Result DrawingsDownload::fetch(const QString &baseAddress, const QString &fileName, int timeoutMs)
{
    Result result;
    const QUrl url = fileUrl(baseAddress, fileName);
    if (url.isEmpty()) {
        result.error
            = QStringLiteral("\"%1\" and \"%2\" make no http or https address of a file").arg(baseAddress, fileName);
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);

    m_cancelled = false;
    QNetworkReply *reply = manager.get(request);
    m_reply = reply;
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_reply.clear();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("cancelled");
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // The transfer timeout aborts the reply as a cancel would.
        result.error = QStringLiteral("nothing received from %1 for %2 ms").arg(url.host()).arg(timeoutMs);
    } else if (error != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        result.error = QStringLiteral("%1 answered with status %2").arg(url.toDisplayString()).arg(status.toInt());
    } else {
        result.body = reply->readAll();
        if (result.body.isEmpty())
            result.error = url.toDisplayString() + QStringLiteral(" is empty");
    }
    return result;
}

void DrawingsDownload::cancel()
{
    if (!m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
}
