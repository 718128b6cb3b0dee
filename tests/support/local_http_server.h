// A small HTTP server on 127.0.0.1 that plays the vendor site in tests.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// Serves canned bodies through Qt signals on its own thread, so a client there gets an answer only
// while an event loop runs. Each new connection goes to serve, which gathers bytes per socket
// until the headers end, logs the path, looks it up in bodies_, then in "*", and closes after one
// answer. A body must be set before its request arrives.
class LocalHttpServer : public QObject {
public:
    explicit LocalHttpServer(QObject* parent = nullptr) : QObject(parent)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is drained until
            // it gives null.
            while (QTcpSocket* s = server_.nextPendingConnection())
                serve(s);
        });
    }

    // Base address, e.g. "http://127.0.0.1:34567".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void set_body(const QString& path, const QByteArray& body) { bodies_[path] = body; }
    const QStringList& requests() const { return requests_; }

    // An address on which nothing listens (for offline cases).
    static QString closed_address()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    }

private:
    void serve(QTcpSocket* s)
    {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
            buffers_[s] += s->readAll();
            const QByteArray& req = buffers_[s];
            if (!req.contains("\r\n\r\n"))
                return;
            QByteArray line = req.left(req.indexOf("\r\n"));
            QList<QByteArray> parts = line.split(' ');
            // The target is taken raw: "GET /a?x=1 HTTP/1.1" gives "/a?x=1", so a query is part of
            // the key that set_body must match.
            QString path = parts.size() > 1 ? QString::fromUtf8(parts[1]) : QString();
            requests_ << path;
            QByteArray status = "200 OK", body;
            auto it = bodies_.find(path);
            if (it != bodies_.end())
                body = *it;
            else if (bodies_.contains(QStringLiteral("*")))
                body = bodies_.value(QStringLiteral("*"));
            else
                status = "404 Not Found";
            s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\nConnection: close\r\n\r\n" + body);
            // Closes only once the pending bytes are written, so the body still goes out.
            s->disconnectFromHost();
            buffers_.remove(s);
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QTcpServer server_;
    QHash<QString, QByteArray> bodies_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QStringList requests_;
};
