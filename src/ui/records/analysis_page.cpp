#include "ui/records/analysis_page.h"

#include "core/app/program_variables.h"
#include "core/common/clock.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/site_settings.h"
#include "core/records/prediction.h"
#include "ui/app/page_links.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"
#include "ui/common/web_view_unit.h"
#include "ui/records/lunar_date_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

AnalysisPage::AnalysisPage(const PageLinks& links, QWidget* page) : QObject(page->window()), memo_(links.memo)
{
    setObjectName(u8text("AnalysisPage"));

    dates_view_ = make_unit<WebViewUnit>(page, "C超文本浏览框1", QRect(16, 16, 320, 250));

    auto* caption = make_unit<QLabel>(page, "C标签1", "开奖日期：", QRect(352, 18, 78, 26));

    date_box_ = make_unit<LunarDateBox>(page, "C农历日期框", QRect(430, 16, 316, 30));

    const PageButton<AnalysisPage> day_buttons[] = {
        {"C按钮_前一天", "前一天", QRect(756, 16, 90, 30), &AnalysisPage::previous_day},
        {"C按钮_后一天", "后一天", QRect(856, 16, 90, 30), &AnalysisPage::next_day},
    };
    make_page_buttons(page, this, day_buttons);

    result_ = make_unit<QPlainTextEdit>(page, "C编辑框_分析结果", QRect(352, 56, 594, 166));

    const PageButton<AnalysisPage> result_buttons[] = {
        {"C按钮_分析预测", "分析预测", QRect(352, 232, 140, 34), &AnalysisPage::run_prediction},
        {"C按钮_清空", "清空", QRect(502, 232, 120, 34), &AnalysisPage::clear_prediction},
        {"C按钮_复制分析结果", "复制分析结果", QRect(632, 232, 150, 34), &AnalysisPage::copy_prediction},
        {"C按钮_复制到备忘录", "复制到备忘录", QRect(792, 232, 154, 34), &AnalysisPage::copy_prediction_to_memo},
    };
    make_page_buttons(page, this, result_buttons);

    analysis_view_ = make_unit<WebViewUnit>(page, "C超文本浏览框2", QRect(16, 326, 930, 300));

    // Its timer's event is hide_analysis_notice.
    notice_ = make_status_notice(page, "C标签_提示", QRect(452, 104, 394, 70), page, "C时钟", NoticeLook::Hint);
}

void AnalysisPage::notice(const char* utf8) { notice_.show(u8text(utf8)); }

void AnalysisPage::show_today()
{
    const pikora::DateTime t = pikora::now();
    date_box_->set_date({t.year, t.month, t.day});
}

void AnalysisPage::run_prediction()
{
    // The run's values stay its own and its block goes in whole.
    const pikora::CalendarDate date = date_box_->date();
    append_edit_box_text(result_,
                         pikora::prediction_report(pikora::copy_block_header(), date, pikora::predict(date)));
}

void AnalysisPage::previous_day() { date_box_->previous_day(); }
void AnalysisPage::next_day() { date_box_->next_day(); }

void AnalysisPage::clear_prediction() { set_edit_box_text(result_, {}); }

void AnalysisPage::copy_prediction()
{
    const std::string text = edit_box_text(result_);
    if (text.empty()) {
        notice("请先进行分析预测。");
        return;
    }
    QApplication::clipboard()->setText(qt_text(text));
    notice("分析结果已经复制到剪贴板。");
}

void AnalysisPage::copy_prediction_to_memo()
{
    const std::string text = edit_box_text(result_);
    if (text.empty()) {
        notice("请先进行分析预测。");
        return;
    }
    memo_.hand_off_to_memo(kPageAnalysis + 1, text);
}

void AnalysisPage::open_analysis_page()
{
    result_->setFocus(Qt::OtherFocusReason);
    static const std::string marker = gbk::from_utf8("分析预测=开");
    if (!pikora::first_page_load(marker))
        return;
    dates_view_->navigate(qt_text(pikora::vendor_url("/soft/kaijiangriqi.htm#Pikorax")));
    analysis_view_->navigate(qt_text(pikora::vendor_url("/soft/FenXiYuCe.htm#Pikorax")));
}
