/*
 * Builds the update page and carries one update from the timed check to the install. The check
 * clock leads through the connectivity test and the manifest fetch to offer_update, which brings
 * the page up with the choice of downloading or cancelling. The download works on its own thread;
 * its events are queued to the window thread, and its end, good or bad, posts a close request.
 * install_downloaded_update must run while the page still exists, and its outcome is kept in a
 * file-level flag that start_program reads after the window is gone.
 */
#include "ui/app/update_page.h"

#include "core/app/update_install.h"
#include "core/app/update_manifest.h"
#include "core/common/files.h"
#include "core/common/site_settings.h"
#include "ui/app/page_links.h"
#include "ui/app/update_download.h"
#include "ui/common/connectivity.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"

#include <QGroupBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace {

int g_fetch_timeout_ms = 10000;
// Empty stands for the file of the running process.
std::string g_own_program_file;
std::atomic<bool> g_new_build_started{false};

QLabel* make_label(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* l = new QLabel(u8text(caption), parent);
    if (*name)
        l->setObjectName(u8text(name));
    l->setGeometry(geometry);
    return l;
}

} // namespace

UpdatePage::UpdatePage(const PageLinks& links, QWidget* page)
    : QObject(page->window()), frame_(links.frame), connectivity_(new ConnectivityTest(this)),
      net_(new QNetworkAccessManager(this)), download_(std::make_unique<NetworkDownload>())
{
    group_ = make_unit<QGroupBox>(page, "Z分组框_自动更新", "自动更新", QRect(232, 40, 500, 520));
    make_label(group_, "", "最新版本：", QRect(30, 36, 80, 24));
    latest_version_ = make_label(group_, "Z标签_最新版本", "", QRect(110, 36, 110, 24));
    make_label(group_, "", "当前版本：", QRect(260, 36, 80, 24));
    current_version_ = make_label(group_, "Z标签_当前版本", "", QRect(340, 36, 110, 24));
    make_label(group_, "", "更新内容：", QRect(30, 72, 80, 24));
    notes_ = make_unit<QPlainTextEdit>(group_, "Z编辑框_更新内容", QRect(30, 100, 440, 250));
    notes_->setReadOnly(true);
    download_button_ = PictureButton::make(group_, "Z按钮_下载更新", "下载更新", QRect(100, 370, 120, 36));
    cancel_button_ = PictureButton::make(group_, "Z按钮_取消更新", "取消更新", QRect(280, 370, 120, 36));
    progress_bar_ = make_unit<QProgressBar>(group_, "Z进度条", QRect(30, 430, 380, 22));
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_bar_->setTextVisible(false);
    progress_bar_->hide();
    progress_label_ = make_label(group_, "Z标签_进度", "0%", QRect(420, 430, 50, 22));
    progress_label_->hide();

    check_clock_ = new QTimer(page);
    check_clock_->setObjectName(u8text("AA时钟"));
    progress_clock_ = new QTimer(page);
    progress_clock_->setObjectName(u8text("Z时钟1"));

    connect(check_clock_, &QTimer::timeout, this, &UpdatePage::on_update_check_timer);
    connect(progress_clock_, &QTimer::timeout, this, &UpdatePage::show_download_progress);
    connect(download_button_, &QAbstractButton::clicked, this, &UpdatePage::start_update_download);
    connect(cancel_button_, &QAbstractButton::clicked, this, &UpdatePage::cancel_update);

    check_clock_->start(5000);
}

// Defined here, where NetworkDownload is complete: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
UpdatePage::~UpdatePage() = default;

void UpdatePage::on_update_check_timer()
{
    // Once per run, online or not: no retry.
    set_timer_interval(check_clock_, 0);
    // Offline, the check ends here; online, it ends in the reply handler of check_for_update, so
    // update_check_ended follows in both cases.
    connectivity_->run(qt_text(pikora::read_setting(pikora::SettingKey::SiteConnectivityUrl)), [this](bool connected) {
        if (connected)
            check_for_update();
        else
            emit update_check_ended();
    });
}

void UpdatePage::check_for_update()
{
    set_timer_interval(check_clock_, 0);
    QNetworkRequest req{QUrl(qt_text(pikora::vendor_url("/soft/pkwinup.txt")))};
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = net_->get(req);
    // The whole fetch has its limit, however slowly the bytes come.
    QTimer::singleShot(g_fetch_timeout_ms, reply, [reply] { reply->abort(); });
    // Success, network error and the abort at the time limit all arrive here. The reply is still
    // emitting its signal, hence deleteLater and not delete.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        // A failed fetch reads as an empty body.
        offer_update(ok ? reply->readAll().toStdString() : std::string());
        emit update_check_ended();
    });
}

void UpdatePage::offer_update(const std::string& manifest_body)
{
    // Without an offer the window stays as it is and the page buttons remain usable.
    std::optional<pikora::UpdateOffer> offer = pikora::read_update_manifest(manifest_body);
    if (!offer)
        return;
    frame_.show_page(kPageUpdate);
    // With the page buttons off, the user leaves this page by download or cancel, and
    // cancel_update turns them on again.
    frame_.set_page_buttons_enabled(false);
    latest_version_->setText(qt_text(offer->latest_version));
    current_version_->setText(qt_text(pikora::BuildVersion));
    for (const std::string& piece : offer->notes)
        append_edit_box_text(notes_, pikora::update_note_paragraph(piece));
}

void UpdatePage::cancel_update()
{
    frame_.set_page_buttons_enabled(true);
    frame_.show_page(kPageHome);
}

void UpdatePage::start_update_download()
{
    // From here on neither a second start nor a cancel is possible; on_download_event closes the
    // window when the transfer ends.
    download_button_->setEnabled(false);
    cancel_button_->setEnabled(false);
    frame_.set_close_button_enabled(false);
    // Not examined: the download writes the file afresh either way.
    (void)pikora::delete_file(pikora::program_file(pikora::kUpdateTempName));
    set_timer_interval(progress_clock_, 500);
    progress_bar_->show();
    progress_label_->show();

    download_total_size_ = 0;
    DownloadTask task;
    task.address = pikora::vendor_url(std::string(pikora::kUpdateDownloadPath));
    task.target_file = pikora::program_file(pikora::kUpdateTempName);
    task.password = pikora::read_setting(pikora::SettingKey::SiteDownloadPassword);
    task.event_routine = [this](int event, double value) { return on_download_event(event, value); };
    // Tells the install that the announced size belongs to a download of this run.
    downloaded_this_run_ = true;
    // A download that does not start leaves the page at 0 %; the window still closes.
    (void)download_->start_task(task);
}

int UpdatePage::on_download_event(int event, double value)
{
    // The install stops the download and waits for its thread before this
    // page goes, so `this` outlives every call.
    if (event == 3) {
        // Queued, so that download_total_size_, a plain double, is only touched on the window
        // thread.
        QMetaObject::invokeMethod(
            this, [this, value] { download_total_size_ = value; }, Qt::QueuedConnection);
    } else if (event == 4) {
        // The value is not looked at: a failed download closes the window as well, and the install
        // decides what becomes of the file.
        QMetaObject::invokeMethod(
            this,
            [this] {
                set_timer_interval(progress_clock_, 0);
                frame_.post_close_request();
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void UpdatePage::show_download_progress()
{
    const double total = download_total_size_;
    const double received = double(download_->bytes_received());
    // While no size is known the bar stays at 0. With 2500000 of 4000000 bytes the percentage is
    // 62.5 and lround gives 63.
    progress_bar_->setValue(total > 0 ? int(std::lround(received / total * 100)) : 0);
    // Read back from the bar, which ignores values outside 0 to 100, so the two show the same
    // number.
    progress_label_->setText(QString::number(progress_bar_->value()) + QStringLiteral("%"));
}

void UpdatePage::install_downloaded_update()
{
    download_->stop_task();

    pikora::UpdateInstall install;
    install.program_dir = pikora::program_dir();
    install.own_program = g_own_program_file.empty() ? pikora::running_program_file() : g_own_program_file;
    // The label doubles as storage for the offered version; it is empty when this run made no
    // offer.
    install.latest_version = gbk_text(latest_version_->text());
    // Without a download in this run announced_total keeps the default of UpdateInstall.
    if (downloaded_this_run_)
        install.announced_total = download_->announced_total();
    install.public_key_hex = pikora::read_setting(pikora::SettingKey::SiteUpdatePublicKey);
    // Failures are not reported: the program ends as usual, the old build in place.
    if (pikora::install_downloaded_update(install) == pikora::UpdateInstallResult::Started)
        g_new_build_started = true;
}

// Static, because the caller asks after the page has been destroyed.
bool UpdatePage::new_build_started() { return g_new_build_started; }

void UpdatePage::set_fetch_timeout_ms(int ms) { g_fetch_timeout_ms = ms; }

void UpdatePage::set_own_program_file(std::string path) { g_own_program_file = std::move(path); }
