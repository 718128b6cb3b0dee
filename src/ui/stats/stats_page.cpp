/*
 * Collects text in an input box, counts it on a worker thread and puts the report in a result box,
 * from where it can be copied out. Label buttons and the number run only append to the input;
 * run_statistics() takes the text and hands it to start_run(), and on_run_finished() picks up the
 * answer back on the window's thread. running_ and queued_ let one run go at a time with at most
 * one request waiting. Both are touched only on the window's thread, so they need no lock.
 */
#include "ui/stats/stats_page.h"

#include "core/common/ball_images.h"
#include "core/common/clock.h"
#include "core/stats/stat_input.h"
#include "core/stats/statistics.h"
#include "ui/app/page_links.h"
#include "ui/common/box_snapshot.h"
#include "ui/common/box_text.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QPlainTextEdit* make_box(QWidget* page, const char* name, const char* title, QRect geometry)
{
    auto* label = new QLabel(u8text(title), page);
    // The title is 18 high and starts 20 above the box, which leaves a gap of 2 pixels.
    label->setGeometry(geometry.left(), geometry.top() - 20, 120, 18);
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(u8text(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

StatsPage::StatsPage(const PageLinks& links, QWidget* page)
    : QObject(page->window()), memo_(links.memo), settings_(links.settings)
{
    setObjectName(u8text("StatsPage"));

    input_ = make_box(page, "T编辑框_统计内容框", "统计数据：", QRect(12, 28, 355, 285));
    input_text_ = new BoxSnapshot(input_);
    result_ = make_box(page, "T编辑框_统计结果框", "统计结果：", QRect(12, 347, 355, 285));

    for (const pikora::StatLabelButton& label : pikora::stat_label_buttons()) {
        auto* b = new PictureButton(page);
        b->setObjectName(qt_text(label.name));
        b->setText(qt_text(label.caption));
        b->setGeometry(label.left, label.top, label.width, label.height);
        if (label.number != 0) {
            std::string_view gif = pikora::ball_image(label.number);
            QPixmap ball;
            ball.loadFromData(reinterpret_cast<const uchar*>(gif.data()), uint(gif.size()), "GIF");
            b->set_pictures(ball, ball);
            // The ball picture shows the number itself.
            b->set_caption_colour(Qt::transparent);
        }
        // The handler keeps a reference to the table entry, so the table behind
        // stat_label_buttons() has to live as long as the buttons.
        connect(b, &QAbstractButton::clicked, this, [this, &label] { append_label_text(label); });
    }

    run_from_ = make_unit<QLineEdit>(page, "T编辑框_段数1", QRect(668, 392, 40, 26));
    make_unit<QLabel>(page, "T标签1", "至", QRect(710, 392, 14, 26));
    run_to_ = make_unit<QLineEdit>(page, "T编辑框_段数2", QRect(726, 392, 40, 26));
    const PageButton<StatsPage> buttons[] = {
        {"T按钮_段", "段", QRect(784, 392, 54, 26), &StatsPage::append_number_run},
        {"T按钮_复制统计结果", "复制统计结果", QRect(376, 510, 170, 26), &StatsPage::copy_stat_result},
        {"T按钮_清空", "清 空", QRect(668, 510, 112, 26), &StatsPage::clear_stat_boxes},
        {"T按钮_清空上", "上", QRect(784, 510, 54, 26), &StatsPage::clear_stat_input},
        {"T按钮_清空下", "下", QRect(784, 538, 54, 26), &StatsPage::clear_stat_result},
        {"T按钮_复制统计结果到备忘录", "复制到备忘录", QRect(376, 576, 170, 36), &StatsPage::copy_stat_result_to_memo},
        {"T按钮_统计", "统　计", QRect(668, 576, 170, 36), &StatsPage::run_statistics},
    };
    make_page_buttons(page, this, buttons);

    notice_ = make_status_notice(page, "T标签_统计器提示", QRect(12, 280, 355, 88), page, "T时钟", NoticeLook::Hint);

    connect(&run_watcher_, &QFutureWatcherBase::finished, this, &StatsPage::on_run_finished);
}

StatsPage::~StatsPage()
{
    // The worker holds its own copy of the input; let it end before the window goes.
    run_watcher_.waitForFinished();
}

void StatsPage::notice(const char* utf8) { notice_.show(u8text(utf8)); }

void StatsPage::append_label_text(const pikora::StatLabelButton& button)
{
    append_edit_box_text(input_, pikora::stat_label_text(button));
}

void StatsPage::append_number_run()
{
    pikora::NumberRun run = pikora::number_run(gbk_text(run_from_->text()), gbk_text(run_to_->text()));
    if (run.check != pikora::NumberRunCheck::Ok) {
        QApplication::beep();
        notice(run.check == pikora::NumberRunCheck::Empty ? "请输入段数 --->" : "请输入正确的段数 --->");
        run_from_->setFocus(Qt::OtherFocusReason);
        return;
    }
    append_edit_box_text(input_, run.text);
}

void StatsPage::clear_stat_boxes()
{
    input_->clear();
    result_->clear();
}

void StatsPage::clear_stat_input() { input_->clear(); }

void StatsPage::clear_stat_result() { result_->clear(); }

void StatsPage::run_statistics()
{
    // A snapshot of the text, shared and not copied; the worker makes it GBK.
    RunRequest request{input_text_->text(), settings_.bracket_filter()};
    // A newer request replaces the waiting one: three clicks during a run lead to just one more
    // run, with the text and filter as they were at the third click.
    if (running_) {
        queued_ = std::move(request);
        return;
    }
    start_run(std::move(request));
}

// Returns before the report exists; a caller that needs it waits for statistics_finished.
void StatsPage::run_statistics_on(const std::string& gbk_input)
{
    set_edit_box_text(input_, gbk_input);
    run_statistics();
}

void StatsPage::start_run(RunRequest request)
{
    running_ = true;
    // The lambda owns the request and reaches no widget or member, because it runs off the
    // window's thread. Converting a long text to GBK there keeps the window responsive.
    run_watcher_.setFuture(QtConcurrent::run([request = std::move(request)] {
        return pikora::run_statistics(gbk_crlf_text(request.input), request.strip_brackets);
    }));
}

void StatsPage::on_run_finished()
{
    running_ = false;
    // With a request waiting, the finished report is already out of date: it is neither shown nor
    // signalled, and statistics_finished comes once, after the last run.
    if (queued_) {
        RunRequest next = std::move(*queued_);
        // Moving the value out leaves the optional engaged, so without the reset each finish would
        // find a request and start again.
        queued_.reset();
        start_run(std::move(next));
        return;
    }
    set_edit_box_text(result_, run_watcher_.result());
    // Emitted after the box is filled, so a listener can read the report from it.
    emit statistics_finished();
}

// Both copy actions start here and so refuse an empty result box in the same way. The report is
// read from the box itself, including anything the user has changed in it, and is stamped with the
// time of copying, not of the run.
std::optional<std::string> StatsPage::report_block()
{
    std::string report = edit_box_text(result_);
    if (report.empty()) {
        notice("请先进行统计。");
        return std::nullopt;
    }
    return pikora::stat_report_block(report, pikora::now());
}

void StatsPage::copy_stat_result()
{
    std::optional<std::string> block = report_block();
    if (!block)
        return;
    QApplication::clipboard()->setText(qt_text(*block));
    notice("统计结果已经复制到剪贴板。");
}

void StatsPage::copy_stat_result_to_memo()
{
    std::optional<std::string> block = report_block();
    if (!block)
        return;
    memo_.hand_off_to_memo(kPageStatistics + 1, *block);
}
