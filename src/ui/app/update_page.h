// The update page (page 9): five seconds after start-up, once, the vendor's
// manifest is read; a newer build is offered with its notes, downloaded in
// the background with a progress bar, and installed, verified, while the
// window is destroyed.
#pragma once

#include <QObject>

#include <memory>
#include <string>

class ConnectivityTest;
class NetworkDownload;
class PictureButton;
class QGroupBox;
class QLabel;
class QNetworkAccessManager;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QWidget;
class WindowFrame;
struct PageLinks;

class UpdatePage : public QObject {
    Q_OBJECT
public:
    UpdatePage(const PageLinks& links, QWidget* page);
    ~UpdatePage() override;

    // Handlers.
    void on_update_check_timer();
    void check_for_update();
    void cancel_update();
    void start_update_download();
    // Called on the download's own thread; hands both facts to the window thread.
    int on_download_event(int event, double value);
    void show_download_progress();
    // The window is being destroyed: a running download is stopped and its
    // thread has ended before the downloaded file is looked at.
    void install_downloaded_update();

    // True once this run has started a new build; the process then ends with 0.
    static bool new_build_started();

    // Tests only: the manifest fetch's time limit (at most 10 s by default),
    // and the running program's file (the process's own by default).
    static void set_fetch_timeout_ms(int ms);
    static void set_own_program_file(std::string path);

signals:
    // The check of this run is over, whether it offered a build or not.
    void update_check_ended();

private:
    void offer_update(const std::string& manifest_body);

    WindowFrame& frame_;
    QGroupBox* group_;
    QLabel* latest_version_;
    QLabel* current_version_;
    QPlainTextEdit* notes_;
    PictureButton* download_button_;
    PictureButton* cancel_button_;
    QProgressBar* progress_bar_;
    QLabel* progress_label_;
    QTimer* check_clock_;    // AA时钟
    QTimer* progress_clock_; // Z时钟1
    ConnectivityTest* connectivity_;
    QNetworkAccessManager* net_;
    std::unique_ptr<NetworkDownload> download_; // DownloadObject
    double download_total_size_ = 0;            // DownloadTotalSize, kept on the window thread
    bool downloaded_this_run_ = false;
};
