/*
 * Each run sends one GET and reports through its callback whether an HTTP status came back, with a
 * generation number deciding whose answer still counts.
 */
#include "ui/common/connectivity.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

ConnectivityTest::ConnectivityTest(QObject* parent) : QObject(parent), net_(new QNetworkAccessManager(this)) {}

void ConnectivityTest::run(const QString& address, std::function<void(bool)> done, int timeout_ms)
{
    // If run 2 starts before run 1 finishes, run 1 holds 1 against 2 and its callback is never
    // called.
    quint64 my_generation = ++generation_;
    QNetworkRequest req{QUrl(address)};
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setTransferTimeout(timeout_ms);
    QNetworkReply* reply = net_->get(req);
    connect(reply, &QNetworkReply::finished, this, [this, reply, my_generation, done = std::move(done)] {
        // Released before the generation test, so superseded replies are freed too.
        reply->deleteLater();
        if (my_generation != generation_)
            return; // a newer click asked again
        // Without a response the attribute is empty and reads as 0; a 404 still counts as
        // connected.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any answer of the server means the connection is there.
        done(status > 0);
    });
}
