// The analysis page through the real window: the date box, the prediction
// runs, the copies and the vendor pages of the first visit.
#include "core/app/program_variables.h"
#include "core/common/clock.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/common/ini_file.h"
#include "core/common/site_settings.h"
#include "core/records/prediction.h"
#include "support/vendor_site.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/web_view_unit.h"
#include "ui/records/lunar_date_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cstdlib>
#include <unistd.h>

namespace {

// Turns a UTF-8 literal into the text type of the widgets, so expected Chinese captions can be
// compared with what a label or box shows.
QString u(const char* s) { return QString::fromUtf8(s); }
// Turns a UTF-8 literal into GBK bytes, the form in which the opened-page markers, the box texts
// and the memo file are compared below.
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// Builds the expected block from the core's own header, prediction and report functions. Comparing
// with it proves that the page appends the whole report for the right date, not that the predicted
// numbers are right.
std::string block_for(const pikora::CalendarDate& d)
{
    return pikora::prediction_report(pikora::copy_block_header(), d, pikora::predict(d));
}

} // namespace

// Each test opens a fresh window in a fresh program directory with the clock held at one moment,
// drives it by clicks and keys, and reads the result back from the units by name. The web views
// are mostly judged by their list of navigations; the last test switches that recording off and
// loads real pages.
class AnalysisPageTest : public WindowTest {
    Q_OBJECT

    void click(const char* name) { QTest::mouseClick(unit<PictureButton>(name), Qt::LeftButton); }
    QDateEdit* date_edit() { return unit<LunarDateBox>("C农历日期框")->date_edit(); }
    QLabel* lunar_label() { return unit<LunarDateBox>("C农历日期框")->lunar_label(); }
    QPlainTextEdit* result() { return unit<QPlainTextEdit>("C编辑框_分析结果"); }
    QLabel* hint() { return unit<QLabel>("C标签_提示"); }
    void expect_notice(const char* text)
    {
        // A failed check returns from this helper only and the calling test runs on, though it is
        // marked as failed. isHidden() reads the label's own state, so the check also holds when
        // the window is not on screen.
        QCOMPARE(hint()->text(), u(text));
        QVERIFY(!hint()->isHidden());
        QCOMPARE(unit<QTimer>("C时钟")->interval(), 5000);
        QVERIFY(unit<QTimer>("C时钟")->isActive());
    }
    int marker_count(const char* marker)
    {
        // Counting, rather than searching, lets a test see a marker that was added a second time:
        // the count would then be 2.
        return gbk::count(pikora::program_variables().OpenedPageMarkers, g(marker));
    }

private slots:
    // Runs once before the tests, because the web engine reads these variables when it starts. The
    // last argument 0 of setenv keeps a value that the environment already holds.
    void initTestCase()
    {
        // The web engine's sandbox does not start as root; and it must not
        // reach past this machine.
        if (::geteuid() == 0)
            ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
        ::setenv("QTWEBENGINE_CHROMIUM_FLAGS",
                 "--disable-gpu --disable-background-networking --disable-component-update --no-first-run", 0);
    }
    void init()
    {
        new_program_dir();
        // Must come before the window opens, since the date box takes its first date from this
        // clock. 25 January 2020 is the first day of a lunar year, which the start-up test expects
        // as 正月 初一.
        pikora::set_clock([] { return pikora::DateTime{2020, 1, 25, 9, 30, 5}; });
    }
    void cleanup()
    {
        // The window goes first, while the fixed clock still stands. The clock and the recording
        // mode are shared by the whole process and would otherwise reach into the next test.
        close_all();
        pikora::set_clock({});
        WebViewUnit::set_recording_mode(false);
    }

    void start_up_shows_today_with_its_lunar_date()
    {
        open_window();
        QCOMPARE(date_edit()->date(), QDate(2020, 1, 25));
        QCOMPARE(date_edit()->text(), u("2020-01-25"));
        QCOMPARE(date_edit()->minimumDate(), QDate(1901, 1, 1));
        QCOMPARE(date_edit()->maximumDate(), QDate(2049, 12, 31));
        QCOMPARE(lunar_label()->text(), u("庚子 鼠 正月 初一"));
        QCOMPARE(unit<QLabel>("C标签1")->text(), u("开奖日期："));
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框1")->size(), QSize(320, 250));
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框2")->size(), QSize(930, 300));
        // The dates view stands left of the result box.
        QVERIFY(unit<WebViewUnit>("C超文本浏览框1")->geometry().right() < result()->x());
        // The parent must be the page itself, not some container on it. QVERIFY2 prints the name
        // of the button that fails.
        for (const char* b : {"C按钮_前一天", "C按钮_后一天", "C按钮_分析预测", "C按钮_清空", "C按钮_复制分析结果",
                              "C按钮_复制到备忘录"})
            QVERIFY2(unit<PictureButton>(b)->parentWidget() == window_->page(kPageAnalysis), b);
        QVERIFY(hint()->isHidden());
        QVERIFY(!unit<QTimer>("C时钟")->isActive());
    }

    void typed_dates_show_their_lunar_date()
    {
        open_window();
        // With everything selected, the typed characters replace the old date instead of being
        // mixed into it.
        date_edit()->setFocus();
        date_edit()->selectAll();
        QTest::keyClicks(date_edit(), "2020-05-23");
        QCOMPARE(date_edit()->date(), QDate(2020, 5, 23));
        // 23 May 2020 opens the leap fourth month, so the label needs the 闰 in front of the month
        // and starts again at 初一.
        QCOMPARE(lunar_label()->text(), u("庚子 鼠 闰四月 初一"));
    }

    void two_runs_leave_two_whole_blocks()
    {
        open_window();
        click("C按钮_分析预测");
        click("C按钮_分析预测");
        const std::string first = block_for({2020, 1, 25});
        // Both runs use the same date, so the box must hold the same block twice. The QByteArray
        // form lets QCOMPARE print both sides when they differ.
        QCOMPARE(QByteArray::fromStdString(edit_box_text(result())), QByteArray::fromStdString(first + first));
        QVERIFY(first.starts_with("\r\nPikora2020\r\n"));
        QVERIFY(hint()->isHidden());

        // The day buttons move the date only; the next run appends its own block.
        click("C按钮_前一天");
        QCOMPARE(edit_box_text(result()), first + first);
        click("C按钮_分析预测");
        const std::string second = block_for({2020, 1, 24});
        // A fixed line for 24 January 2020. It ties the prediction to a known result, which
        // block_for() alone cannot do.
        QVERIFY(second.find(g("预测杀肖：05 12 09 肖")) != std::string::npos);
        QCOMPARE(QByteArray::fromStdString(edit_box_text(result())), QByteArray::fromStdString(first + first + second));

        click("C按钮_清空");
        QCOMPARE(result()->toPlainText(), QString());
    }

    void day_buttons_stop_at_the_ends_of_the_range()
    {
        open_window();
        // At 2049-12-31 the next day stays put and the previous day gives the 30th; 1901-01-01
        // mirrors this. The last case crosses into a leap day, from 28 to 29 February 2020.
        const struct {
            QDate from;
            const char* button;
            QDate to;
        } cases[] = {
            {QDate(2049, 12, 31), "C按钮_后一天", QDate(2049, 12, 31)},
            {QDate(2049, 12, 31), "C按钮_前一天", QDate(2049, 12, 30)},
            {QDate(1901, 1, 1), "C按钮_前一天", QDate(1901, 1, 1)},
            {QDate(1901, 1, 1), "C按钮_后一天", QDate(1901, 1, 2)},
            {QDate(2020, 2, 28), "C按钮_后一天", QDate(2020, 2, 29)},
        };
        for (const auto& c : cases) {
            date_edit()->setDate(c.from);
            click(c.button);
            QCOMPARE(date_edit()->date(), c.to);
        }
        // The last case left the box on 29 February 2020, so this also shows that the lunar label
        // follows the day buttons.
        QCOMPARE(lunar_label()->text(), u("庚子 鼠 二月 初七"));
        QCOMPARE(result()->toPlainText(), QString());
    }

    void copies_of_an_empty_box_refuse()
    {
        open_window();
        // Known text on the clipboard makes it visible that a refused copy leaves it alone.
        QApplication::clipboard()->setText(u("old clip"));
        const QString memo_before = unit<QPlainTextEdit>("D编辑框")->toPlainText();
        click("C按钮_复制分析结果");
        expect_notice("请先进行分析预测。");
        QCOMPARE(QApplication::clipboard()->text(), u("old clip"));
        // Hidden by hand, so the second check cannot pass on the label that the first refusal left
        // showing.
        hint()->hide();
        click("C按钮_复制到备忘录");
        expect_notice("请先进行分析预测。");
        QCOMPARE(unit<QPlainTextEdit>("D编辑框")->toPlainText(), memo_before);
        QCOMPARE(window_->tabs()->currentIndex(), 0);
        QVERIFY(!pikora::file_exists(pikora::program_file("备忘录.txt")));
    }

    void copies_take_the_box_as_it_stands()
    {
        open_window();
        // Starts from the analysis page so that the pressed look can be seen moving from button 3
        // to button 5 later.
        click("图形按钮3_分析预测");
        click("C按钮_分析预测");
        result()->setFocus();
        QTest::keyClicks(result(), "note");
        // Read from the box and not from block_for(), because the typed "note" belongs to what is
        // copied.
        const std::string text = edit_box_text(result());
        QVERIFY(text.ends_with("note"));

        click("C按钮_复制分析结果");
        expect_notice("分析结果已经复制到剪贴板。");
        // Both sides pass through the same conversion to GBK, so the comparison does not depend on
        // how the clipboard holds the text.
        QCOMPARE(gbk_text(QApplication::clipboard()->text()), gbk_text(qt_text(text)));

        auto* memo = unit<QPlainTextEdit>("D编辑框");
        // Earlier memo text shows that the copy is appended after it. The file must then hold the
        // same joined text without a click on any save button.
        set_edit_box_text(memo, g("旧\r\n"));
        click("C按钮_复制到备忘录");
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageMemo));
        QVERIFY(!window_->nav_button(3)->pressed_look());
        QVERIFY(window_->nav_button(5)->pressed_look());
        QCOMPARE(QByteArray::fromStdString(edit_box_text(memo)), QByteArray::fromStdString(g("旧\r\n") + text));
        QCOMPARE(pikora::read_file(pikora::program_file("备忘录.txt")).value_or(""), g("旧\r\n") + text);
    }

    void first_visit_loads_the_vendor_pages_once()
    {
        // The window has to be on screen here because keyboard focus is checked, and focus arrives
        // through the event loop, hence the QTRY below.
        QVERIFY(open_window_shown());
        click("图形按钮3_分析预测");
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageAnalysis));
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(window_->nav_button(k)->pressed_look(), k == 3);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(result()));
        const QStringList dates{u("http://pikora.example.com/soft/kaijiangriqi.htm#Pikorax")};
        const QStringList analysis{u("http://pikora.example.com/soft/FenXiYuCe.htm#Pikorax")};
        // The whole list is compared, so a repeated load would fail the same check after the page
        // is left and opened again.
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框1")->navigations(), dates);
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框2")->navigations(), analysis);
        QCOMPARE(marker_count("分析预测=开 "), 1);

        click("图形按钮1_首页");
        click("图形按钮3_分析预测");
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框1")->navigations(), dates);
        QCOMPARE(unit<WebViewUnit>("C超文本浏览框2")->navigations(), analysis);
        QCOMPARE(marker_count("分析预测=开 "), 1);
    }

    // A real web view loads the page of the local vendor site.
    void the_dates_view_shows_the_vendor_page()
    {
        VendorSite site;
        // This title differs from the one of the dates page, so the title check further down tells
        // which body was loaded.
        site.set_body("*", "<html><head><title>Pikora</title></head></html>", 200, "text/html");
        site.set_body("/soft/kaijiangriqi.htm",
                      "<html><head><meta charset=\"utf-8\"><title>开奖日期</title></head><body>2020</body></html>", 200,
                      "text/html");
        site.set_body("/soft/FenXiYuCe.htm", "<html><head><title>FenXiYuCe</title></head></html>", 200, "text/html");
        // The address has to be in the settings before the window opens, and recording must be off
        // by then too, or no page would be fetched from the local site.
        QVERIFY(pikora::ini::write(pikora::settings_file(), g("站点设置"), g("网址"), site.base()));
        WebViewUnit::set_recording_mode(false);
        QVERIFY(open_window_shown());
        click("图形按钮3_分析预测");
        auto* view = unit<WebViewUnit>("C超文本浏览框1")->findChild<QWebEngineView*>();
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), u("开奖日期"), 60000);
        QCOMPARE(view->url().fragment(), u("Pikorax"));
        // A browser does not send the part after # to the server, so the request is counted under
        // the bare path while the view's own address still carries it.
        QTRY_COMPARE_WITH_TIMEOUT(site.request_count("/soft/FenXiYuCe.htm"), 1u, 60000);
    }
};

// Supplies main() with a QApplication. The moc file is included after it because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(AnalysisPageTest)
#include "analysis_page_test.moc"
