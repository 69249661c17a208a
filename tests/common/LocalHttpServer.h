// An HTTP server on 127.0.0.1 inside the test process, served by the event
// loop that the code under test waits in: each request is answered as the
// test's handler says, or never. It records what it was asked.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include <functional>
#include <optional>

class LocalHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // as sent, percent-encoding and all
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers; // a Content-Length here replaces the body's own
        // Sent after the body, one piece every streamEveryMs, until it gives
        // an empty piece or the client has gone; the body then has no length
        // and ends when the connection closes.
        std::function<QByteArray()> stream;
        int streamEveryMs = 0;
    };
    // nullopt: the request is read and never answered.
    using Handler = std::function<std::optional<Response>(const Request &)>;

    explicit LocalHttpServer(Handler handler = {})
        : m_handler(std::move(handler))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Answers every request with the status and body.
    void answer(int status, const QByteArray &body)
    {
        m_handler = [status, body](const Request &) { return Response {status, body, {}, {}, 0}; };
    }

    QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<Request> &requests() const { return m_requests; }

    // An address on this machine where nothing listens: connections are refused.
    static QString closedAddress()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &received = m_received[socket];
        received += socket->readAll();
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = received.left(end).split('\n');
        m_received.remove(socket);
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        m_requests.append(request);
        const std::optional<Response> response
            = m_handler ? m_handler(request) : std::optional<Response>(Response {404, {}, {}, {}, 0});
        if (!response)
            return;
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response->status) + " Status\r\n";
        const bool ownLength = std::any_of(response->headers.begin(), response->headers.end(), [](const auto &header) {
            return header.first.toLower() == "content-length";
        });
        if (!ownLength && !response->stream)
            bytes += "Content-Length: " + QByteArray::number(response->body.size()) + "\r\n";
        bytes += "Connection: close\r\n";
        for (const auto &[name, value] : response->headers)
            bytes += name + ": " + value + "\r\n";
        bytes += "\r\n" + response->body;
        socket->write(bytes);
        if (!response->stream) {
            socket->disconnectFromHost();
            return;
        }
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, stream = response->stream] {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            // Only as fast as the client takes it, as a real server sends.
            if (socket->bytesToWrite() >= (qint64(1) << 20))
                return;
            const QByteArray piece = stream();
            if (piece.isEmpty()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(piece);
        });
        timer->start(response->streamEveryMs);
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_received;
};
