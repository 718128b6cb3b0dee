// The program's only window: page buttons above a tab control whose own tab
// strip is hidden, a page-name label, minimise and close buttons.
#pragma once

#include <QWidget>

#include <array>

class PictureButton;
class QLabel;
class QTabWidget;
class QTimer;
class HelpPage;
class StatsPage;
class MemoPage;
class RemainingNumbersCopy;
class SettingsPage;
class BoardPage;
class AttributesPage;
class WebViewUnit;

enum PageIndex {
    kPageHome = 0,
    kPageStatistics = 1,
    kPageAnalysis = 2,
    kPageLiveDraw = 3,
    kPageMemo = 4,
    kPageRecords = 5,
    kPageAttributes = 6,
    kPageSettings = 7,
    kPageHelp = 8,
    kPageUpdate = 9,
};

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds every unit, then runs the created event (on_main_window_created).
    MainWindow();
    ~MainWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    QWidget* page(int index) const;
    // k = 1..9, in button order.
    PictureButton* nav_button(int k) const { return nav_buttons_[std::size_t(k - 1)]; }
    QLabel* page_label() const { return page_label_; }

    // Handlers of the frame.
    void open_page(int page);
    void show_page_name(int page);
    void refresh_page_label();
    void minimise();

    // Gives nav button k the pressed look and the other eight the released one.
    void press_nav_button(int k);

    bool always_on_top() const { return always_on_top_; }
    void set_always_on_top(bool on);

    HelpPage* help_page() const { return help_; }
    StatsPage* stats_page() const { return stats_; }
    BoardPage* board_page() const { return board_; }
    AttributesPage* attributes_page() const { return attributes_; }
    MemoPage* memo_page() const { return memo_; }
    SettingsPage* settings_page() const { return settings_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void build_frame();
    void on_main_window_created();
    void on_home_clock();

    QTabWidget* tabs_ = nullptr;
    std::array<PictureButton*, 9> nav_buttons_{};
    QLabel* page_label_ = nullptr;
    WebViewUnit* home_view_ = nullptr; // A超文本浏览框
    QTimer* home_clock_ = nullptr; // A时钟1, 100 ms
    QTimer* update_clock_ = nullptr; // AA时钟, 5000 ms
    bool always_on_top_ = false;

    // Page bindings, created in the constructor in page order.
    HelpPage* help_ = nullptr;
    StatsPage* stats_ = nullptr;
    BoardPage* board_ = nullptr;
    AttributesPage* attributes_ = nullptr;
    MemoPage* memo_ = nullptr;
    SettingsPage* settings_ = nullptr;
    RemainingNumbersCopy* remaining_numbers_ = nullptr;
};
