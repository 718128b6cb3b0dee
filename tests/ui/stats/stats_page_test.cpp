// The statistics page through the real window: label buttons, the number
// run, the clear buttons, a run into the result box and the report copies.
#include "core/common/clock.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/common/ini_file.h"
#include "core/common/site_settings.h"
#include "core/stats/stat_input.h"
#include "core/stats/statistics.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/stats/stats_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <memory>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// The input 鼠 01 counts 01 twice and 鼠's other
// numbers once, and 鼠 once among the animals; no other category counts.
const char* const kMouse01Report =
    "【综合统计】(总次数:６次)\r\n"
    "〖００次〗02 03 04 05 06 07 08 09 10 11 12 14 15 16 17 18 19 20 21 22 23 24 26 27 28 29 30 31 32 33 34 35 "
    "36 38 39 40 41 42 43 44 45 46 47 48  (共４４码)\r\n"
    "〖０１次〗13 25 37 49  (共４码)\r\n"
    "〖０２次〗01  (共１码)\r\n"
    "\r\n【生肖统计】(总次数:１次)\r\n"
    "〖００次〗牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 \r\n"
    "〖０１次〗鼠 \r\n";

const char* const kSiteLine = "本站：http://127.0.0.1/";

} // namespace

class StatsPageTest : public WindowTest {
    Q_OBJECT

    void click(const char* name) { QTest::mouseClick(unit<PictureButton>(name), Qt::LeftButton); }
    QPlainTextEdit* input() { return unit<QPlainTextEdit>("T编辑框_统计内容框"); }
    QPlainTextEdit* result() { return unit<QPlainTextEdit>("T编辑框_统计结果框"); }
    QLabel* hint() { return unit<QLabel>("T标签_统计器提示"); }
    StatsPage* page() { return window_->findChild<StatsPage*>(); }

    // Clicks 统　计 and waits for the report to reach the result box.
    void run_and_wait()
    {
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        click("T按钮_统计");
        QVERIFY(done.wait(60000));
    }
    void set_input(const char* utf8) { set_edit_box_text(input(), g(utf8)); }
    std::string block_for(const std::string& report, const pikora::DateTime& at)
    {
        return g("\r\nPikora2020\r\n") + g(kSiteLine) + "\r\n\r\n" + report + "\r\n\r\n" + g("【") +
               pikora::date_time_text(at) + g("】") + "\r\n";
    }
    void expect_notice(const char* text)
    {
        QVERIFY(hint()->isVisible());
        QCOMPARE(hint()->text(), u(text));
        QTimer* clock = unit<QTimer>("T时钟");
        QVERIFY(clock->isActive());
        QCOMPARE(clock->interval(), 5000);
    }

private slots:
    void init()
    {
        new_program_dir();
        QVERIFY(pikora::ini::write(pikora::settings_file(), g("站点设置"), g("站点行"), g(kSiteLine)));
        open_window();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        click("图形按钮2_统计器");
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageStatistics));
    }
    void cleanup()
    {
        pikora::set_clock({});
        close_all();
    }

    void page_starts_empty_with_the_hint_hidden()
    {
        QVERIFY(input()->toPlainText().isEmpty());
        QVERIFY(result()->toPlainText().isEmpty());
        QVERIFY(!hint()->isVisible());
        QVERIFY(!unit<QTimer>("T时钟")->isActive());
        QCOMPARE(unit<QTimer>("T时钟")->interval(), 0);
        QVERIFY(input()->hasFocus());
    }

    void units_have_their_captions_and_places()
    {
        QCOMPARE(input()->geometry(), QRect(12, 28, 355, 285));
        QCOMPARE(result()->geometry(), QRect(12, 347, 355, 285));
        QCOMPARE(hint()->geometry(), QRect(12, 280, 355, 88));
        auto titled_above = [&](const char* title, QWidget* box) {
            for (QLabel* l : window_->findChildren<QLabel*>())
                if (l->text() == u(title) && l->parentWidget() == box->parentWidget() &&
                    l->geometry().bottom() < box->y() && l->x() == box->x())
                    return true;
            return false;
        };
        QVERIFY(titled_above("统计数据：", input()));
        QVERIFY(titled_above("统计结果：", result()));

        struct Unit {
            const char* name;
            const char* caption;
            int left, top; // left -1: anywhere in the right block
        } units[] = {
            {"T按钮_复制统计结果", "复制统计结果", 376, 510},
            {"T按钮_清空", "清 空", 668, 510},
            {"T按钮_清空上", "上", -1, 510},
            {"T按钮_清空下", "下", -1, 538},
            {"T按钮_复制统计结果到备忘录", "复制到备忘录", 376, 576},
            {"T按钮_统计", "统　计", 668, 576},
            {"T按钮_段", "段", -1, 392},
        };
        for (const Unit& x : units) {
            auto* b = unit<PictureButton>(x.name);
            QCOMPARE(b->text(), u(x.caption));
            QCOMPARE(b->y(), x.top);
            if (x.left >= 0)
                QCOMPARE(b->x(), x.left);
            else
                QVERIFY(b->x() > 668);
        }
        QCOMPARE(unit<QLabel>("T标签1")->text(), u("至"));
        // The number-run row: box, 至, box, 段, 1段, 2段 from the right block's left.
        const char* run_row[] = {"T编辑框_段数1", "T标签1", "T编辑框_段数2", "T按钮_段", "T按钮_1段", "T按钮_2段"};
        int left = 667;
        for (const char* name : run_row) {
            auto* w = unit<QWidget>(name);
            QCOMPARE(w->y(), 392);
            QVERIFY2(w->x() > left, name);
            left = w->x() + w->width() - 1;
        }
        QCOMPARE(unit<QWidget>("T编辑框_段数1")->x(), 668);

        // Number buttons: seven rows of seven from (668, 95), the last row at 341.
        for (int n = 1; n <= 49; ++n) {
            auto* b = window_->findChild<PictureButton*>(u("T按钮") + QString::number(n));
            QVERIFY(b);
            QCOMPARE(b->text(), QString::asprintf("%02d", n));
            QCOMPARE(b->size(), QSize(36, 36));
            auto* row_start = window_->findChild<PictureButton*>(u("T按钮") + QString::number((n - 1) / 7 * 7 + 1));
            QCOMPARE(b->y(), row_start->y());
            if ((n - 1) % 7)
                QVERIFY(b->x() > window_->findChild<PictureButton*>(u("T按钮") + QString::number(n - 1))->x());
        }
        QCOMPARE(unit<PictureButton>("T按钮1")->pos(), QPoint(668, 95));
        QCOMPARE(unit<PictureButton>("T按钮43")->y(), 341);

        // Word buttons row by row, left to right: 376 starts the left block, 668 the right.
        struct Row {
            int top, left;
            const char* words;
        } rows[] = {
            {28, 376, "红波 绿波 蓝波 单 大"}, {28, 668, "鼠 牛 虎 兔 龙 蛇"},
            {56, 376, "红单 绿单 蓝单 双 小"}, {56, 668, "马 羊 猴 鸡 狗 猪"},
            {84, 376, "红双 绿双 蓝双 大单 小单"}, {112, 376, "合单 合双 大尾 小尾 大双 小双"},
            {140, 376, "合大 合小 1合 2合 3合"}, {168, 376, "4合 5合 6合 7合 8合"},
            {196, 376, "9合 10合 11合 12合 13合"}, {224, 376, "0头 1头 2头 3头 4头"},
            {252, 376, "0头单 1头单 2头单 3头单 4头单"}, {280, 376, "0头双 1头双 2头双 3头双 4头双"},
            {308, 376, "0合尾 1合尾 2合尾 3合尾 4合尾"}, {336, 376, "5合尾 6合尾 7合尾 8合尾 9合尾"},
            {364, 376, "3余0 3余1 3余2 4余0 4余1"}, {392, 376, "4余2 4余3 6余0 6余1 6余2"},
            {420, 376, "6余3 6余4 6余5 7余0 7余1"}, {420, 668, "3段 4段 5段 6段 7段"},
            {448, 376, "7余2 7余3 7余4 7余5 7余6"}, {448, 668, "金 木 水 火 土"},
            {476, 376, "0尾 1尾 2尾 3尾 4尾"}, {476, 668, "5尾 6尾 7尾 8尾 9尾"},
        };
        int words = 2; // 1段 and 2段, in the number-run row
        for (const Row& r : rows) {
            int x = r.left - 1;
            for (const QString& w : u(r.words).split(QLatin1Char(' '))) {
                auto* b = window_->findChild<PictureButton*>(u("T按钮_") + w);
                QVERIFY2(b, qPrintable(w));
                QCOMPARE(b->y(), r.top);
                QVERIFY2(b->x() > x && (x >= r.left || b->x() == r.left), qPrintable(w));
                QVERIFY2(r.left == 668 || b->x() + b->width() <= 668, qPrintable(w));
                x = b->x();
                ++words;
            }
        }
        QCOMPARE(words, 115);
        QCOMPARE(unit<PictureButton>("T按钮_红波")->text(), u("红"));
        QCOMPARE(unit<PictureButton>("T按钮_绿波")->text(), u("绿"));
        QCOMPARE(unit<PictureButton>("T按钮_蓝波")->text(), u("蓝"));
    }

    void label_buttons_append_their_caption_and_a_blank()
    {
        click("T按钮_鼠");
        click("T按钮_鼠");
        QCOMPARE(edit_box_text(input()), g("鼠 鼠 "));
        click("T按钮_红波");
        click("T按钮1");
        click("T按钮49");
        click("T按钮_0头单");
        click("T按钮_3余0");
        QCOMPARE(edit_box_text(input()), g("鼠 鼠 红 01 49 0头单 3余0 "));
        QCOMPARE(unit<PictureButton>("T按钮_红波")->text(), u("红"));

        // At the end whatever the caret or selection; the caret follows.
        set_input("abc\r\ndef");
        input()->selectAll();
        click("T按钮_大尾");
        QTextCursor c = input()->textCursor();
        c.setPosition(1);
        input()->setTextCursor(c);
        click("T按钮_11合");
        QCOMPARE(edit_box_text(input()), g("abc\r\ndef大尾 11合 "));
        QCOMPARE(input()->textCursor().position(), input()->toPlainText().size());
        QVERIFY(!input()->textCursor().hasSelection());

        // Every one of the 164 buttons appends its own text.
        for (const pikora::StatLabelButton& label : pikora::stat_label_buttons()) {
            input()->clear();
            QTest::mouseClick(window_->findChild<PictureButton*>(qt_text(label.name)), Qt::LeftButton);
            QCOMPARE(edit_box_text(input()), label.caption + " ");
        }
    }

    void number_run_appends_or_gives_its_notices_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("appended"); // empty: refused
        QTest::addColumn<QString>("notice");
        QTest::newRow("up") << u("5") << u("9") << u("05 06 07 08 09 ") << QString();
        QTest::newRow("down") << u("49") << u("47") << u("49 48 47 ") << QString();
        QTest::newRow("fraction") << u("3.7") << u("5") << u("3.7 04 05 ") << QString();
        QTest::newRow("full-width") << u("１２") << u("14") << u("１２ 13 14 ") << QString();
        QTest::newRow("empty first") << QString() << u("5") << QString() << u("请输入段数 --->");
        QTest::newRow("empty last") << u("5") << QString() << QString() << u("请输入段数 --->");
        QTest::newRow("equal") << u("7") << u("7") << QString() << u("请输入正确的段数 --->");
        QTest::newRow("zero") << u("0") << u("5") << QString() << u("请输入正确的段数 --->");
        QTest::newRow("above 49") << u("5") << u("50") << QString() << u("请输入正确的段数 --->");
        QTest::newRow("no number") << u("abc") << u("5") << QString() << u("请输入正确的段数 --->");
    }
    void number_run_appends_or_gives_its_notices()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, appended);
        QFETCH(QString, notice);
        set_input("鼠 ");
        auto* from = unit<QLineEdit>("T编辑框_段数1");
        auto* to = unit<QLineEdit>("T编辑框_段数2");
        from->setText(first);
        to->setText(last);
        input()->setFocus();
        click("T按钮_段");
        if (notice.isEmpty()) {
            QCOMPARE(input()->toPlainText(), u("鼠 ") + appended);
            QVERIFY(!hint()->isVisible());
        } else {
            QCOMPARE(input()->toPlainText(), u("鼠 "));
            expect_notice(notice.toUtf8().constData());
            QCOMPARE(QApplication::focusWidget(), from);
        }
        // The boxes keep what was typed.
        QCOMPARE(from->text(), first);
        QCOMPARE(to->text(), last);
    }

    void the_clock_hides_the_notice_and_stops()
    {
        unit<QLineEdit>("T编辑框_段数1")->setText(u("7"));
        unit<QLineEdit>("T编辑框_段数2")->setText(u("7"));
        click("T按钮_段");
        expect_notice("请输入正确的段数 --->");
        QTimer* clock = unit<QTimer>("T时钟");
        QMetaObject::invokeMethod(clock, "timeout");
        QVERIFY(!hint()->isVisible());
        QVERIFY(!clock->isActive());
        QCOMPARE(clock->interval(), 0);
    }

    void clear_buttons_empty_their_boxes()
    {
        set_input("鼠 01 ");
        run_and_wait();
        QVERIFY(!result()->toPlainText().isEmpty());
        click("T按钮_清空上");
        QVERIFY(input()->toPlainText().isEmpty());
        QVERIFY(!result()->toPlainText().isEmpty());

        set_input("鼠 01 ");
        click("T按钮_清空下");
        QCOMPARE(input()->toPlainText(), u("鼠 01 "));
        QVERIFY(result()->toPlainText().isEmpty());

        run_and_wait();
        click("T按钮_清空");
        QVERIFY(input()->toPlainText().isEmpty());
        QVERIFY(result()->toPlainText().isEmpty());
    }

    void a_run_puts_the_report_into_the_result_box()
    {
        set_input("鼠 01");
        result()->setPlainText(u("old"));
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        click("T按钮_统计");
        // The click returns before the counts are done; the window goes on.
        QCOMPARE(result()->toPlainText(), u("old"));
        QVERIFY(page()->run_in_progress());
        QVERIFY(done.wait(60000));
        QVERIFY(!page()->run_in_progress());
        QCOMPARE(edit_box_text(result()), g(kMouse01Report));
        QCOMPARE(edit_box_text(input()), g("鼠 01"));

        // Run again: the report replaces the old one.
        run_and_wait();
        QCOMPARE(edit_box_text(result()), g(kMouse01Report));

        // An empty input gives the overall section alone.
        click("T按钮_清空上");
        run_and_wait();
        std::string empty = g("【综合统计】(总次数:０次)\r\n〖００次〗");
        for (int n = 1; n <= 49; ++n)
            empty += gbk::two_digits(n) + " ";
        empty += g(" (共４９码)\r\n");
        QCOMPARE(edit_box_text(result()), empty);
    }

    void another_page_can_run_the_statistics_on_its_text()
    {
        // The way in of the records query: the input box gets the text, then the run starts.
        set_input("old");
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        window_->links().statistics.run_statistics_on(g("鼠 01"));
        QCOMPARE(edit_box_text(input()), g("鼠 01"));
        QVERIFY(done.wait(60000));
        QCOMPARE(edit_box_text(result()), g(kMouse01Report));
    }

    void a_run_counts_the_input_as_it_was_when_clicked()
    {
        set_input("鼠 01");
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        click("T按钮_统计");
        click("T按钮_清空上");
        click("T按钮_蓝波");
        click("T按钮_蓝波");
        QVERIFY(done.wait(60000));
        QCOMPARE(edit_box_text(result()), g(kMouse01Report));
        QCOMPARE(edit_box_text(input()), g("蓝 蓝 "));
    }

    void a_run_counts_the_edits_made_just_before_the_click()
    {
        // The input as it stood long enough to be read ahead, then changed
        // by typing, by undoing and by the program, each right before a click.
        set_input("鼠 01");
        QTest::qWait(500);
        input()->moveCursor(QTextCursor::End);
        QTest::keyClicks(input(), u(" 02"));
        run_and_wait();
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(g("鼠 01 02"), false));

        QTest::qWait(500);
        input()->undo();
        QCOMPARE(edit_box_text(input()), g("鼠 01"));
        run_and_wait();
        QCOMPARE(edit_box_text(result()), g(kMouse01Report));

        QTest::qWait(500);
        set_input("猪 猪");
        run_and_wait();
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(g("猪 猪"), false));
    }

    void a_click_during_a_run_gives_the_report_of_the_later_input()
    {
        const std::string first = g("鼠 01"), second = g("猪 猪 02 (5)");
        set_edit_box_text(input(), first);
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        click("T按钮_统计");
        set_edit_box_text(input(), second);
        click("T按钮_统计");
        QVERIFY(done.wait(60000));
        QCOMPARE(done.count(), 1);
        QVERIFY(!page()->run_in_progress());
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(second, false));
    }

    void copy_refuses_before_a_run_and_after_clearing_the_result()
    {
        QApplication::clipboard()->setText(u("old clip"));
        click("T按钮_复制统计结果");
        expect_notice("请先进行统计。");
        QCOMPARE(QApplication::clipboard()->text(), u("old clip"));

        set_input("鼠 01");
        run_and_wait();
        click("T按钮_清空下");
        hint()->hide();
        click("T按钮_复制统计结果");
        expect_notice("请先进行统计。");
        QCOMPARE(QApplication::clipboard()->text(), u("old clip"));
        QCOMPARE(edit_box_text(input()), g("鼠 01"));
    }

    void copy_puts_the_stamped_block_on_the_clipboard()
    {
        const pikora::DateTime at{2020, 1, 25, 14, 5, 9};
        pikora::set_clock([at] { return at; });
        set_input("鼠 01");
        run_and_wait();
        click("T按钮_复制统计结果");
        expect_notice("统计结果已经复制到剪贴板。");
        std::string clip = gbk_text(QApplication::clipboard()->text());
        QCOMPARE(clip, block_for(g(kMouse01Report), at));
        QVERIFY(clip.ends_with(g("\r\n\r\n【2020年1月25日14时5分9秒】\r\n")));
    }

    void the_bracket_filter_box_is_read_when_the_run_starts()
    {
        auto* filter = unit<QAbstractButton>("F选择框_统计时过滤括号内容");
        const std::string text = g("【第1期】05 (备注12) 06");
        set_edit_box_text(input(), text);
        filter->setChecked(true);
        run_and_wait();
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(text, true));
        QVERIFY(edit_box_text(result()) != pikora::run_statistics(text, false));

        // Unticked while a run is under way: that run keeps the filter it started with.
        QSignalSpy done(page(), &StatsPage::statistics_finished);
        result()->clear();
        click("T按钮_统计");
        filter->setChecked(false);
        QVERIFY(done.wait(60000));
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(text, true));
        run_and_wait();
        QCOMPARE(edit_box_text(result()), pikora::run_statistics(text, false));
    }

    void memo_copy_refuses_before_a_run()
    {
        auto* memo = unit<QPlainTextEdit>("D编辑框");
        const QString before = memo->toPlainText();
        click("T按钮_复制统计结果到备忘录");
        expect_notice("请先进行统计。");
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageStatistics));
        QCOMPARE(memo->toPlainText(), before);
        QVERIFY(!pikora::file_exists(pikora::program_file("备忘录.txt")));
        QVERIFY(window_->nav_button(2)->pressed_look());
    }

    void two_memo_copies_stand_twice_each_with_its_stamp()
    {
        auto* memo = unit<QPlainTextEdit>("D编辑框");
        set_edit_box_text(memo, g("旧备忘\r\n"));
        QApplication::clipboard()->setText(u("old clip"));
        set_input("鼠 01");
        run_and_wait();

        pikora::DateTime at{2020, 1, 25, 14, 5, 9};
        pikora::set_clock([&at] { return at; });
        click("T按钮_复制统计结果到备忘录");
        const std::string first = g("旧备忘\r\n") + block_for(g(kMouse01Report), at);
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageMemo));
        QVERIFY(!window_->nav_button(2)->pressed_look());
        QVERIFY(window_->nav_button(5)->pressed_look());
        QCOMPARE(QByteArray::fromStdString(edit_box_text(memo)), QByteArray::fromStdString(first));
        QCOMPARE(pikora::read_file(pikora::program_file("备忘录.txt")).value_or(""), first);
        QVERIFY(!hint()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), u("old clip"));

        click("图形按钮2_统计器");
        at = {2020, 1, 25, 14, 6, 0};
        click("T按钮_复制统计结果到备忘录");
        const std::string both = first + block_for(g(kMouse01Report), at);
        QVERIFY(both.ends_with(g("【2020年1月25日14时6分】\r\n")));
        QCOMPARE(QByteArray::fromStdString(edit_box_text(memo)), QByteArray::fromStdString(both));
        QCOMPARE(pikora::read_file(pikora::program_file("备忘录.txt")).value_or(""), both);
    }
};

QTEST_MAIN(StatsPageTest)
#include "stats_page_test.moc"
