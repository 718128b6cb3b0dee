// What a page may ask of the rest of the window. Pages never see one another
// nor the main window: each is handed these small interfaces, which the page
// wiring (ui/app/page_wiring.cpp) implements by reaching the page concerned.
#pragma once

#include <string>

// Tab index of each page; its page button is k = index + 1 (the update page has none).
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

class MemoHandOff {
public:
    // Shows the memo page, appends the block, moves the pressed look from the
    // caller's page button k (1..9) to the memo's, and saves; the memo page
    // shows the outcome in its own notice.
    virtual void hand_off_to_memo(int caller_k, const std::string& gbk_block) = 0;

protected:
    ~MemoHandOff() = default;
};

class BoardDisplay {
public:
    // Puts the text into the kill/produce box, chooses produce and applies it.
    virtual void show_on_board(const std::string& gbk_text) = 0;

protected:
    ~BoardDisplay() = default;
};

class StatisticsRun {
public:
    // Gives the statistics input box this text and runs the statistics on it.
    virtual void run_statistics_on(const std::string& gbk_input) = 0;
    // Empties the statistics input box without a run.
    virtual void clear_statistics_input() = 0;

protected:
    ~StatisticsRun() = default;
};

class PageButtons {
public:
    // As a click on page button page + 1: the pressed look, the page, its focus.
    virtual void open_page(int page) = 0;
    // The pressed look on button k (1..9), the released one on the other eight.
    virtual void press_page_button(int k) = 0;
    // The page label names the page whose button looks pressed.
    virtual void refresh_page_label() = 0;

protected:
    ~PageButtons() = default;
};

class AlwaysOnTop {
public:
    virtual void set_always_on_top(bool on) = 0;
    // Around a question: off while it is asked, then on again when the
    // settings page's box is ticked.
    virtual void drop_always_on_top() = 0;
    virtual void restore_always_on_top() = 0;

protected:
    ~AlwaysOnTop() = default;
};

// The settings page's boxes as they stand now (the file is read only at load and save).
class SettingsValues {
public:
    virtual bool always_on_top() const = 0;
    virtual bool zodiac_arrangement() const = 0; // 挑码面版按生肖排列
    virtual bool numbers_only() const = 0;       // 挑码结果只显示号码
    virtual bool record_details() const = 0;     // 开奖记录显示详细项目
    virtual bool bracket_filter() const = 0;     // 统计时过滤括号内容

protected:
    ~SettingsValues() = default;
};

// The frame's units the update page steers.
class WindowFrame {
public:
    // Makes the page the shown one; the page buttons keep their looks.
    virtual void show_page(int page) = 0;
    // The nine page buttons.
    virtual void set_page_buttons_enabled(bool on) = 0;
    // 图形按钮_关闭.
    virtual void set_close_button_enabled(bool on) = 0;
    // The window's close request (the memo's question first), carried out
    // after the caller has returned.
    virtual void post_close_request() = 0;

protected:
    ~WindowFrame() = default;
};

// Everything a page may be handed; a page keeps the parts it uses.
struct PageLinks {
    MemoHandOff& memo;
    BoardDisplay& board;
    StatisticsRun& statistics;
    PageButtons& buttons;
    AlwaysOnTop& on_top;
    const SettingsValues& settings;
    WindowFrame& frame;
};
