// The live-draw page (page 3): the vendor's default and partners pages, and a
// live mode that shows the player's three addresses in three stacked views;
// the address box saves those addresses in the settings file.
#pragma once

#include "ui/common/status_notice.h"

#include <QObject>

#include <array>
#include <string>

class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class WebViewUnit;
struct PageLinks;

class LiveDrawPage : public QObject {
    Q_OBJECT
public:
    LiveDrawPage(const PageLinks& links, QWidget* page);

    // The settings load: the saved addresses into their edit boxes (GBK).
    void set_live_urls(const std::array<std::string, 3>& urls);

    // Handlers.
    void open_live_draw_page(); // the page button's own steps, after the frame has shown the page
    void start_live_draw();
    void stop_live_draw();
    void show_live_url_settings();
    void save_live_urls();
    void close_live_url_settings();

private:
    void set_page_buttons(bool live, bool stop, bool settings);
    void hide_views();

    std::array<WebViewUnit*, 3> live_views_{}; // B超文本浏览框1 .. 3
    WebViewUnit* default_view_;                // B超文本浏览框4
    WebViewUnit* partners_view_;               // B超文本浏览框
    PictureButton* live_button_;
    PictureButton* stop_button_;
    PictureButton* settings_button_;
    QGroupBox* address_box_;
    std::array<QLineEdit*, 3> addresses_{};
    StatusNotice notice_;
};
