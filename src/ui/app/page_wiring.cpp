#include "ui/app/page_wiring.h"

#include "ui/app/help_page.h"
#include "ui/app/main_window.h"
#include "ui/app/memo_page.h"
#include "ui/app/settings_page.h"
#include "ui/app/update_page.h"
#include "ui/board/attributes_page.h"
#include "ui/board/balloon_tips.h"
#include "ui/board/board_page.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/records/analysis_page.h"
#include "ui/records/live_draw_page.h"
#include "ui/records/draw_records_page.h"
#include "ui/stats/stats_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

PageWiring::PageWiring(MainWindow& window)
    : window_(window), links_{*this, *this, *this, *this, *this, *this, *this}
{
    // In page order; each page builds its units on its own tab page.
    board_ = new BoardPage(links_, window.page(kPageHome));
    stats_ = new StatsPage(links_, window.page(kPageStatistics));
    analysis_ = new AnalysisPage(links_, window.page(kPageAnalysis));
    live_draw_ = new LiveDrawPage(links_, window.page(kPageLiveDraw));
    memo_ = new MemoPage(links_, window.page(kPageMemo));
    records_ = new DrawRecordsPage(links_, window.page(kPageRecords));
    attributes_ = new AttributesPage(window.page(kPageAttributes));
    settings_ = new SettingsPage(links_, window.page(kPageSettings));
    help_ = new HelpPage(window.page(kPageHelp));
    update_ = new UpdatePage(links_, window.page(kPageUpdate));
    connect_pages();
}

PageWiring::~PageWiring()
{
    // The window is being destroyed: every end of the program meets a downloaded build here.
    update_->install_downloaded_update();
    // The pages' handlers go before the links they call; their units stay with the window.
    delete update_;
    delete help_;
    delete settings_;
    delete attributes_;
    delete records_;
    delete memo_;
    delete live_draw_;
    delete analysis_;
    delete stats_;
    delete board_;
}

void PageWiring::connect_pages()
{
    // The live counter runs on every tick of A时钟1.
    QObject::connect(window_.home_clock(), &QTimer::timeout, board_, &BoardPage::count_live_balls);
    QObject::connect(settings_, &SettingsPage::arrangement_chosen, board_, [this](bool zodiac_order) {
        if (zodiac_order)
            board_->arrange_board_by_zodiac();
        else
            board_->arrange_board_by_number();
    });
    // The pages whose button click does more than show them.
    QObject::connect(&window_, &MainWindow::page_opened, &window_, [this](int page) {
        switch (page) {
        case kPageAnalysis: analysis_->open_analysis_page(); break;
        case kPageLiveDraw: live_draw_->open_live_draw_page(); break;
        case kPageRecords: records_->open_draw_records_page(); break;
        case kPageHelp: help_->show_help(); break;
        default: break;
        }
    });
}

void PageWiring::load_pages()
{
    if (std::optional<pikora::ProgramSettings> s = settings_->load_settings())
        apply_settings(*s);
    memo_->load_memo();
    register_balloon_tips(&window_);
    analysis_->show_today();
}

void PageWiring::apply_settings(const pikora::ProgramSettings& s)
{
    window_.set_always_on_top(s.always_on_top);
    board_->place_bottom_row(s.zodiac_arrangement);
    records_->set_grid_columns(pikora::record_grid_columns(s.record_details));
    live_draw_->set_live_urls(s.live_urls);
}

bool PageWiring::may_close() { return memo_->may_close(); }

void PageWiring::hand_off_to_memo(int caller_k, const std::string& gbk_block)
{
    window_.tabs()->setCurrentIndex(kPageMemo);
    memo_->append_to_memo(gbk_block);
    window_.nav_button(caller_k)->set_pressed_look(false);
    window_.nav_button(kPageMemo + 1)->set_pressed_look(true);
    // The memo page shows whether the save went through.
    (void)memo_->save_memo();
}

void PageWiring::show_on_board(const std::string& gbk_text) { board_->produce_text(gbk_text); }

void PageWiring::run_statistics_on(const std::string& gbk_input) { stats_->run_statistics_on(gbk_input); }
void PageWiring::clear_statistics_input() { stats_->clear_stat_input(); }

void PageWiring::open_page(int page) { window_.open_page(page); }
void PageWiring::press_page_button(int k) { window_.press_nav_button(k); }
void PageWiring::refresh_page_label() { window_.refresh_page_label(); }

void PageWiring::set_always_on_top(bool on) { window_.set_always_on_top(on); }
void PageWiring::drop_always_on_top() { window_.set_always_on_top(false); }
void PageWiring::restore_always_on_top()
{
    if (always_on_top())
        window_.set_always_on_top(true);
}

bool PageWiring::always_on_top() const { return settings_->always_on_top_box()->isChecked(); }
bool PageWiring::zodiac_arrangement() const { return settings_->zodiac_arrangement_box()->isChecked(); }
bool PageWiring::numbers_only() const { return settings_->numbers_only_box()->isChecked(); }
bool PageWiring::record_details() const { return settings_->record_details_box()->isChecked(); }
bool PageWiring::bracket_filter() const { return settings_->bracket_filter_box()->isChecked(); }

void PageWiring::show_page(int page) { window_.tabs()->setCurrentIndex(page); }

void PageWiring::set_page_buttons_enabled(bool on)
{
    for (int k = 1; k <= 9; ++k)
        window_.nav_button(k)->setEnabled(on);
}

void PageWiring::set_close_button_enabled(bool on) { window_.close_button()->setEnabled(on); }

void PageWiring::post_close_request()
{
    QMetaObject::invokeMethod(&window_, [w = &window_] { w->close(); }, Qt::QueuedConnection);
}
