// The program's only window: page buttons above a tab control whose own tab
// strip is hidden, a page-name label, minimise and close buttons. The pages
// themselves are built and linked by the page wiring.
#pragma once

#include "ui/app/page_links.h"

#include <QWidget>

#include <array>
#include <memory>

class AttributesPage;
class BoardPage;
class HelpPage;
class MemoPage;
class PageWiring;
class PictureButton;
class QLabel;
class QTabWidget;
class QTimer;
class SettingsPage;
class StatsPage;
class UpdatePage;
class WebViewUnit;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the frame, then the pages through the wiring, then runs the
    // created event (on_main_window_created).
    MainWindow();
    ~MainWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    QWidget* page(int index) const;
    // k = 1..9, in button order.
    PictureButton* nav_button(int k) const { return nav_buttons_[std::size_t(k - 1)]; }
    QLabel* page_label() const { return page_label_; }
    PictureButton* close_button() const { return close_button_; }
    QTimer* home_clock() const { return home_clock_; } // A时钟1

    // Handlers of the frame.
    void open_page(int page);
    void show_page_name(int page);
    void refresh_page_label();
    void minimise();

    // Gives nav button k the pressed look and the other eight the released one.
    void press_nav_button(int k);

    bool always_on_top() const { return always_on_top_; }
    void set_always_on_top(bool on);

    // What the pages are handed; the window's tests reach the pages here too.
    const PageLinks& links() const;
    HelpPage* help_page() const;
    StatsPage* stats_page() const;
    BoardPage* board_page() const;
    AttributesPage* attributes_page() const;
    MemoPage* memo_page() const;
    SettingsPage* settings_page() const;
    UpdatePage* update_page() const;

signals:
    // A page button's click has shown the page.
    void page_opened(int page);

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void build_frame();
    void on_main_window_created();

    QTabWidget* tabs_ = nullptr;
    std::array<PictureButton*, 9> nav_buttons_{};
    QLabel* page_label_ = nullptr;
    WebViewUnit* home_view_ = nullptr; // A超文本浏览框
    QTimer* home_clock_ = nullptr; // A时钟1, 100 ms
    PictureButton* close_button_ = nullptr; // 图形按钮_关闭
    bool always_on_top_ = false;
    std::unique_ptr<PageWiring> wiring_;
};
