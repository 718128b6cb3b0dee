// The only place that knows every page: it builds them on their tab pages in
// page order, gives each the links it asks for and answers those links by
// reaching the page concerned, and applies the settings load to the pages.
//
// A new page X takes (const PageLinks&, QWidget* page) and builds its units
// on `page`; here it gets a member, one `new X(links_, window.page(kPageX))`
// at its place in the constructor, its connections in connect_pages(), its
// part of the settings in apply_settings(), and the answers to any link the
// other pages need of it.
#pragma once

#include "core/app/settings.h"
#include "ui/app/page_links.h"

class AnalysisPage;
class AttributesPage;
class BoardPage;
class DrawRecordsPage;
class HelpPage;
class LiveDrawPage;
class MainWindow;
class MemoPage;
class SettingsPage;
class StatsPage;
class UpdatePage;

class PageWiring final : public MemoHandOff,
                         public BoardDisplay,
                         public StatisticsRun,
                         public PageButtons,
                         public AlwaysOnTop,
                         public SettingsValues,
                         public WindowFrame {
public:
    explicit PageWiring(MainWindow& window);
    ~PageWiring();
    PageWiring(const PageWiring&) = delete;
    PageWiring& operator=(const PageWiring&) = delete;

    const PageLinks& links() const { return links_; }

    // The created event's part of the pages: the settings, the memo, the
    // balloon tips, today in the analysis date box.
    void load_pages();
    // Whether the window may close now (the memo's close question).
    bool may_close();

    BoardPage* board() const { return board_; }
    StatsPage* stats() const { return stats_; }
    AnalysisPage* analysis() const { return analysis_; }
    LiveDrawPage* live_draw() const { return live_draw_; }
    MemoPage* memo() const { return memo_; }
    AttributesPage* attributes() const { return attributes_; }
    SettingsPage* settings() const { return settings_; }
    HelpPage* help() const { return help_; }
    UpdatePage* update() const { return update_; }
    DrawRecordsPage* records() const { return records_; }

    void hand_off_to_memo(int caller_k, const std::string& gbk_block) override;
    void show_on_board(const std::string& gbk_text) override;
    void run_statistics_on(const std::string& gbk_input) override;
    void clear_statistics_input() override;
    void open_page(int page) override;
    void press_page_button(int k) override;
    void refresh_page_label() override;
    void set_always_on_top(bool on) override;
    void drop_always_on_top() override;
    void restore_always_on_top() override;
    bool always_on_top() const override;
    bool zodiac_arrangement() const override;
    bool numbers_only() const override;
    bool record_details() const override;
    bool bracket_filter() const override;
    void show_page(int page) override;
    void set_page_buttons_enabled(bool on) override;
    void set_close_button_enabled(bool on) override;
    void post_close_request() override;

private:
    void connect_pages();
    // What the load of the settings gives the pages other than the settings page.
    void apply_settings(const pikora::ProgramSettings& s);

    MainWindow& window_;
    const PageLinks links_;
    BoardPage* board_ = nullptr;
    StatsPage* stats_ = nullptr;
    AnalysisPage* analysis_ = nullptr;
    LiveDrawPage* live_draw_ = nullptr;
    MemoPage* memo_ = nullptr;
    DrawRecordsPage* records_ = nullptr;
    AttributesPage* attributes_ = nullptr;
    SettingsPage* settings_ = nullptr;
    HelpPage* help_ = nullptr;
    UpdatePage* update_ = nullptr;
};
