/*
 * Fetches a file and then its signature on a worker thread that runs its own Qt event loop.
 * start_task resets the counters and starts a Transfer; in fetch, the end of the file's reply
 * starts the signature's request, and the end of that one quits the loop. The owner's byte counts
 * are atomics, so another thread can poll them meanwhile. stop_task flags, quits and joins the
 * thread, and the destructor goes through it, so a Transfer does not outlive the owner it refers
 * to.
 */
#include "ui/app/update_download.h"

#include "core/common/files.h"
#include "ui/common/qt_text.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <unistd.h>

namespace {

// A signature is 64 bytes; anything much longer is no signature.
constexpr qint64 kMaxSignatureBytes = 4096;

QNetworkRequest request_for(const QString& address, int stall_ms)
{
    QNetworkRequest req{QUrl(address)};
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (stall_ms > 0)
        req.setTransferTimeout(stall_ms);
    return req;
}

// Without an HTTP status the attribute is invalid and this gives 0, which never equals 200.
int status_of(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

} // namespace

class NetworkDownload::Transfer final : public QThread {
public:
    Transfer(NetworkDownload& owner, DownloadTask task) : owner_(owner), task_(std::move(task)) {}

    // Set by the thread that calls stop_task and read by this one, hence atomic.
    std::atomic<bool> stopped{false};

protected:
    void run() override
    {
        const bool ok = fetch();
        if (!stopped && task_.event_routine)
            task_.event_routine(4, ok ? 1 : 0);
    }

private:
    // The file, then its signature, in one event loop; true when both came whole.
    bool fetch()
    {
        // Made inside run's thread, so the manager and its replies belong to it and exec() below
        // delivers their signals.
        QNetworkAccessManager net;
        // Asked again after a refused login, the request ends instead of looping.
        QObject::connect(&net, &QNetworkAccessManager::authenticationRequired,
                         [this, asked = false](QNetworkReply*, QAuthenticator* login) mutable {
                             if (asked)
                                 return;
                             asked = true;
                             login->setUser(qt_text(task_.user_name));
                             login->setPassword(qt_text(task_.password));
                         });
        QFile file(QString::fromStdString(task_.target_file));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QString address = QString::fromStdString(task_.address);
        bool file_ok = true, sig_ok = false;
        QByteArray signature;

        QNetworkReply* reply = net.get(request_for(address, task_.stall_ms));
        auto take = [&] {
            QByteArray chunk = reply->readAll();
            // The body of an error page is read off the reply but neither written nor counted.
            if (chunk.isEmpty() || status_of(reply) != 200)
                return;
            if (file.write(chunk) != chunk.size()) {
                file_ok = false;
                // abort() makes the reply finish, and the finished handler then ends the loop
                // because file_ok is false.
                reply->abort();
                return;
            }
            owner_.received_ += std::uint64_t(chunk.size());
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            // The check for 0 lets event 3 go out once, for the first usable length.
            if (status_of(reply) == 200 && length > 0 && owner_.total_ == 0) {
                owner_.total_ = std::uint64_t(length);
                if (task_.event_routine)
                    task_.event_routine(3, double(length));
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, take);
        QObject::connect(reply, &QNetworkReply::finished, [&] {
            take();
            // The file is flushed and synced to disk before the signature is requested; an earlier
            // failure skips both calls.
            file_ok = file_ok && reply->error() == QNetworkReply::NoError && status_of(reply) == 200 &&
                      file.flush() && ::fsync(file.handle()) == 0;
            if (!file_ok || stopped) {
                quit();
                return;
            }
            QNetworkReply* sig = net.get(request_for(address + QStringLiteral(".sig"), task_.stall_ms));
            // sig is local to the enclosing handler and so is copied; what is captured by
            // reference lives in fetch's frame until exec() returns.
            QObject::connect(sig, &QNetworkReply::readyRead, [&, sig] {
                signature += sig->readAll();
                if (signature.size() > kMaxSignatureBytes)
                    sig->abort();
            });
            QObject::connect(sig, &QNetworkReply::finished, [&, sig] {
                if (stopped) {
                    quit();
                    return;
                }
                signature += sig->readAll();
                sig_ok = sig->error() == QNetworkReply::NoError && status_of(sig) == 200 &&
                         signature.size() <= kMaxSignatureBytes &&
                         pikora::atomic_write(task_.target_file + ".sig", signature.toStdString());
                quit();
            });
        });
        exec();
        file.close();
        return file_ok && sig_ok && file.error() == QFileDevice::NoError;
    }

    NetworkDownload& owner_;
    const DownloadTask task_;
};

NetworkDownload::NetworkDownload() = default;

NetworkDownload::~NetworkDownload() { stop_task(); }

bool NetworkDownload::start_task(const DownloadTask& task)
{
    if (transfer_ && transfer_->isRunning())
        return false;
    // The old thread has ended by now, so nothing writes the counters while they are reset.
    transfer_.reset();
    received_ = 0;
    total_ = 0;
    // A signature left from an earlier download can only match the file it
    // was made for; a failed delete costs no more than that.
    (void)pikora::delete_file(task.target_file + ".sig");
    transfer_ = std::make_unique<Transfer>(*this, task);
    transfer_->start();
    return true;
}

void NetworkDownload::stop_task()
{
    if (!transfer_)
        return;
    // Set before quit(), so that run() sees it once the loop has ended and sends no event 4.
    transfer_->stopped = true;
    transfer_->quit();
    transfer_->wait();
    transfer_.reset();
}
