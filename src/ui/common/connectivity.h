// The connectivity test: a GET of the configured test address that answers
// within a few seconds. The answer comes back on the window thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

class ConnectivityTest : public QObject {
    Q_OBJECT
public:
    explicit ConnectivityTest(QObject* parent = nullptr);
    // Calls `done(connected)` once; an older test still running is superseded.
    void run(const QString& address, std::function<void(bool)> done, int timeout_ms = 4000);

private:
    QNetworkAccessManager* net_;
    quint64 generation_ = 0;
};
