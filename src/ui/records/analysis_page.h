// The analysis page (page 2): a prediction from the chosen date appended to
// the result box, the copies of the box to the clipboard and the memo, and
// the two vendor pages loaded at the first visit.
#pragma once

#include "ui/common/status_notice.h"

#include <QObject>

class LunarDateBox;
class MemoHandOff;
class QLabel;
class QPlainTextEdit;
class QTimer;
class QWidget;
class WebViewUnit;
struct PageLinks;

class AnalysisPage : public QObject {
    Q_OBJECT
public:
    AnalysisPage(const PageLinks& links, QWidget* page);

    // Start-up: the date box shows today.
    void show_today();

    // Handlers.
    void run_prediction();
    void previous_day();
    void next_day();
    void clear_prediction();
    void copy_prediction();
    void copy_prediction_to_memo();
    // The page button's own steps, after the frame has shown the page.
    void open_analysis_page();

private:
    void notice(const char* utf8);

    MemoHandOff& memo_;
    LunarDateBox* date_box_;
    QPlainTextEdit* result_;
    StatusNotice notice_;
    WebViewUnit* dates_view_;    // C超文本浏览框1
    WebViewUnit* analysis_view_; // C超文本浏览框2
};
