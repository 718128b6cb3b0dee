// The statistics page: the input box filled by the label buttons and the
// number run, the run of the counts into the result box, and the copies of
// the report to the clipboard and the memo.
#pragma once

#include "ui/common/status_notice.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

class BoxSnapshot;
class MemoHandOff;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QWidget;
class SettingsValues;
struct PageLinks;

namespace pikora {
struct StatLabelButton;
}

class StatsPage : public QObject {
    Q_OBJECT
public:
    StatsPage(const PageLinks& links, QWidget* page);
    ~StatsPage() override;

    // T按钮_统计.
    void run_statistics();
    // The input box gets the text, then the run starts (the records query's way in).
    void run_statistics_on(const std::string& gbk_input);

    void append_label_text(const pikora::StatLabelButton& button);
    void append_number_run();
    void clear_stat_boxes();
    void clear_stat_input();
    void clear_stat_result();
    void copy_stat_result();
    void copy_stat_result_to_memo();

    // True from a run's start until its report is in the result box.
    bool run_in_progress() const { return running_; }

signals:
    // The result box has just been given the report of the latest run asked for.
    void statistics_finished();

private:
    struct RunRequest {
        QString input; // the input box's raw text, made GBK on the worker
        bool strip_brackets = false;
    };
    void start_run(RunRequest request);
    void on_run_finished();
    void notice(const char* utf8);
    std::optional<std::string> report_block();

    MemoHandOff& memo_;
    const SettingsValues& settings_;
    QPlainTextEdit* input_;
    BoxSnapshot* input_text_;
    QPlainTextEdit* result_;
    QLineEdit* run_from_;
    QLineEdit* run_to_;
    StatusNotice notice_;

    QFutureWatcher<std::string> run_watcher_;
    bool running_ = false;
    // A click during a run: its snapshot runs next, and the report of the
    // run it overtook is not shown.
    std::optional<RunRequest> queued_;
};
