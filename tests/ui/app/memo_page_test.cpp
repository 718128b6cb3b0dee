// The memo page in the real window: load, save with backups, the close
// question, timestamp, font, context menu and the hand-off.
#include "core/app/memo.h"
#include "core/app/settings.h"
#include "core/common/clock.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "support/window_test.h"
#include "support/write_fault.h"
#include "ui/app/main_window.h"
#include "ui/app/memo_page.h"
#include "ui/board/board_page.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/question_box.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <set>

namespace {

// Drives the memo page through the real window. Tests put the memo file and settings keys in a
// fresh program directory first, because the page reads them while the window opens. They then
// work the widgets by their unit names and compare what the box shows, what the memo file and its
// backup hold, and which keys were written. The clock, the question answerer and the font chooser
// are hooks shared by the whole process, so cleanup() takes them out again after each test.
QString u(const char* s) { return QString::fromUtf8(s); }
// Files and settings hold GBK bytes while widgets hold Unicode, so expected disk content goes
// through g() and expected widget text through u().
std::string g(const char* s) { return gbk::from_utf8(s); }

using pikora::SettingKey;

// Backup names are built from the time of the save. With the clock held here, backup_file(kTime)
// finds the backup a test has just caused.
const pikora::DateTime kTime{2020, 1, 25, 9, 30, 5};

} // namespace

// Each private slot is one test with its own directory and window. questions_ counts the close
// questions of the running test, so a test can tell "not asked" from "asked and answered".
class MemoPageTest : public WindowTest {
    Q_OBJECT
    int questions_ = 0;

    QPlainTextEdit* memo() { return unit<QPlainTextEdit>("D编辑框"); }
    QLabel* notice() { return unit<QLabel>("D标签_备忘录提示"); }
    void click(const char* name)
    {
        auto* b = unit<QAbstractButton>(name);
        // A check box reacts on its tick mark and caption, not across its whole width, so the
        // centre of a wide box can miss. Eight pixels from the left edge hits the tick mark.
        const QPoint at = qobject_cast<QCheckBox*>(b) ? QPoint(8, b->height() / 2) : b->rect().center();
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    }
    // The check macros leave with a bare return when they fail, so helpers that use them must
    // return void.
    void open() { QVERIFY(open_window_shown()); }
    void write_memo_file(const std::string& bytes) { QVERIFY(pikora::atomic_write(pikora::memo_file(), bytes)); }
    std::string memo_file() { return pikora::read_file(pikora::memo_file()).value_or("<none>"); }
    std::string backup_file(const pikora::DateTime& t)
    {
        // The backup name comes as GBK and is turned into UTF-8 before it becomes a path.
        return pikora::read_file(pikora::program_file(gbk::to_utf8(pikora::memo_backup_name(t)))).value_or("<none>");
    }
    void type_into_memo(const char* text)
    {
        memo()->setFocus();
        // The caret does not stand at the end after a load. Without this move, typing " new" into
        // "old" would not give "old new".
        memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo(), u(text));
    }
    // Answers every question with `answer`, checking what the player sees and
    // that the window is not on top meanwhile.
    void answer_with(QMessageBox::StandardButton answer)
    {
        // The answerer runs later, inside close(), when answer_with() has long returned; answer is
        // therefore captured by value.
        set_question_answerer([this, answer](QMessageBox& box) {
            ++questions_;
            // The answerer must return a button, but a failing QCOMPARE returns nothing. The inner
            // void lambda takes that early return, so a failed check is recorded and the box still
            // gets its answer.
            [&] {
                QCOMPARE(box.windowTitle(), u("提醒"));
                QCOMPARE(box.text(), u("内容已经被修改，是否保存？"));
                QCOMPARE(box.icon(), QMessageBox::Question);
                QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                QVERIFY(!window_->always_on_top());
            }();
            return answer;
        });
    }

private slots:
    void init()
    {
        // Comes first, since the settings and the memo file are looked up in this directory.
        new_program_dir();
        pikora::set_clock([] { return kTime; });
        questions_ = 0;
    }
    void cleanup()
    {
        // One test's answerer writes into a local list of that test, which is gone by now, so it
        // must be removed before anything here could raise the question again.
        set_question_answerer({});
        MemoPage::set_font_chooser({});
        pikora::set_clock({});
        close_all();
    }

    // Each key is given a value whose effect can be seen, and MemoStrikeOut is left out to show
    // that a missing key means off.
    void load_takes_font_backup_box_and_text()
    {
        // Loading stops at the 0x1A byte, so "after" must not show. It is a literal of its own
        // because its leading "af" would otherwise be read as more digits of the hex escape.
        write_memo_file(g("第一行\r\n第二行") + "\x1a" + "after");
        QVERIFY(pikora::write_setting(SettingKey::MemoBold, g("真")));
        QVERIFY(pikora::write_setting(SettingKey::MemoItalic, g("假")));
        QVERIFY(pikora::write_setting(SettingKey::MemoUnderline, g("真")));
        QVERIFY(pikora::write_setting(SettingKey::MemoFontName, g("黑体")));
        // The fraction is cut, not rounded: 14.7 must give 14. QFont::pointSize() rounds, so a
        // 14.7 handed on unchanged would show up as 15.
        QVERIFY(pikora::write_setting(SettingKey::MemoFontSize, "14.7"));
        // Red sits in the lowest byte of the number, so 255 is pure red, QColor(255, 0, 0). Read
        // as 0xRRGGBB it would be blue.
        QVERIFY(pikora::write_setting(SettingKey::MemoFontColour, "255"));
        QVERIFY(pikora::write_setting(SettingKey::MemoAutoBackup, g("真")));
        open();
        QCOMPARE(memo()->toPlainText(), u("第一行\n第二行"));
        // The widget keeps bare \n between lines; edit_box_text() gives the text as the file has
        // it, in GBK with \r\n.
        QCOMPARE(edit_box_text(memo()), g("第一行\r\n第二行"));
        // Filling the box during the load must not count as an edit, or an untouched memo would
        // raise the question on close.
        QVERIFY(!window_->memo_page()->memo_is_modified());
        const QFont f = memo()->font();
        QCOMPARE(f.family(), u("黑体"));
        QCOMPARE(f.pointSize(), 14);
        QVERIFY(f.bold() && !f.italic() && f.underline() && !f.strikeOut());
        QCOMPARE(memo()->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(unit<QCheckBox>("D选择框_自动备份")->isChecked());
    }

    void load_without_file_or_keys()
    {
        open();
        QVERIFY(memo()->toPlainText().isEmpty());
        // No face and size 0 in the record: the font service's own defaults.
        QCOMPARE(memo()->font().family(), QString());
        QCOMPARE(memo()->font().pointSizeF(), QFont().pointSizeF());
        // A font has either a point size or a pixel size, so both are compared with a default
        // QFont.
        QCOMPARE(memo()->font().pixelSize(), QFont().pixelSize());
        QVERIFY(!memo()->font().bold() && !memo()->font().italic());
        QCOMPARE(memo()->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(!unit<QCheckBox>("D选择框_自动备份")->isChecked());
    }

    // The backup holds the file as it was before the save, not the text being saved. The two saves
    // differ only in the state of the backup box.
    void save_with_and_without_backup()
    {
        write_memo_file("old");
        open();
        type_into_memo(" new");
        click("D按钮_保存");
        QCOMPARE(memo_file(), std::string("old new"));
        QCOMPARE(backup_file(kTime), std::string("<none>"));
        QCOMPARE(notice()->text(), u("保存备忘录内容到文件成功！＾_＾"));
        QVERIFY(!notice()->isHidden());
        QCOMPARE(unit<QTimer>("D时钟3")->interval(), 5000);

        click("D选择框_自动备份"); // writes its key at once
        QCOMPARE(pikora::read_setting(SettingKey::MemoAutoBackup), g("真"));
        type_into_memo("!");
        click("D按钮_保存");
        QCOMPARE(memo_file(), std::string("old new!"));
        // The second save finds "old new" on disk and writes "old new!", so the backup must have
        // the former.
        QCOMPARE(backup_file(kTime), std::string("old new"));
        click("D选择框_自动备份");
        QCOMPARE(pikora::read_setting(SettingKey::MemoAutoBackup), g("假"));
    }

    void failed_save_keeps_the_old_file()
    {
        write_memo_file("kept");
        QVERIFY(pikora::write_setting(SettingKey::MemoAutoBackup, g("真")));
        open();
        type_into_memo(" edit");
        {
            // Writes fail only while this object lives. The inner block ends the fault before the
            // files are checked.
            ScopedWriteFailure no_room;
            click("D按钮_保存");
        }
        QCOMPARE(notice()->text(), u("保存备忘录内容到文件失败！@_@ 请重新进行保存！"));
        QCOMPARE(memo_file(), std::string("kept"));
        QCOMPARE(backup_file(kTime), std::string("kept")); // the old text is in the backup too
        // The edit stays in the box after the failure, so the player can press save again without
        // losing it.
        QCOMPARE(memo()->toPlainText(), u("kept edit"));
    }

    void unmodified_memo_closes_without_asking()
    {
        write_memo_file("text");
        open();
        // Cancel is the answer that would hold the window open, so an unwanted question fails the
        // close as well as the count.
        answer_with(QMessageBox::Cancel);
        QVERIFY(window_->close());
        QCOMPARE(questions_, 0);
    }

    void close_question_cancel_keeps_the_window()
    {
        open(); // first start: 窗口置顶 ticked, the window not yet on top
        type_into_memo("x");
        answer_with(QMessageBox::Cancel);
        // Cancel makes close() return false and leaves the window up.
        QVERIFY(!window_->close());
        QCOMPARE(questions_, 1);
        QVERIFY(window_->isVisible());
        // After the question the window follows the tick box, not its state before: it was not on
        // top when the question came, yet it is now.
        QVERIFY(window_->always_on_top()); // the box is ticked

        click("F选择框_窗口置顶"); // unticked: off, and off after the question
        QVERIFY(!unit<QCheckBox>("F选择框_窗口置顶")->isChecked());
        // The picture button must lead to the same question as close(), hence the count of 2.
        QTest::mouseClick(unit<PictureButton>("图形按钮_关闭"), Qt::LeftButton);
        QCOMPARE(questions_, 2);
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->always_on_top());
        QCOMPARE(memo_file(), std::string("<none>"));
    }

    // The modified state is set by editing and does not come from comparing texts, so going back
    // to the loaded text does not clear it.
    void an_undone_edit_still_counts_as_modified()
    {
        write_memo_file("text");
        open();
        type_into_memo("x");
        // The index counts separators too: the board item is 0, a separator 1 and undo 2.
        unit<QMenu>("右键菜单")->actions()[2]->trigger(); // 撤消: the text is as loaded again
        QCOMPARE(edit_box_text(memo()), std::string("text"));
        QVERIFY(window_->memo_page()->memo_is_modified());
        answer_with(QMessageBox::Cancel);
        QVERIFY(!window_->close());
        QCOMPARE(questions_, 1);
    }

    void close_question_no_closes_without_saving()
    {
        write_memo_file("old");
        open();
        type_into_memo("x");
        answer_with(QMessageBox::No);
        // No lets the close go through, and the typed "x" is dropped: the file still reads "old".
        QVERIFY(window_->close());
        QCOMPARE(questions_, 1);
        QCOMPARE(memo_file(), std::string("old"));
    }

    void close_question_yes_saves_and_closes()
    {
        write_memo_file("old");
        open();
        type_into_memo(" saved");
        click("D按钮_保存");
        // Still modified after a save: the close asks again.
        answer_with(QMessageBox::Yes);
        // The extra "!" tells the two saves apart. The button wrote "old saved", so only a save
        // made by the close can leave "old saved!".
        type_into_memo("!");
        QVERIFY(window_->close());
        QCOMPARE(questions_, 1);
        QCOMPARE(memo_file(), std::string("old saved!"));
    }

    void close_question_yes_with_a_failed_save_keeps_the_window()
    {
        write_memo_file("old");
        open();
        type_into_memo(" edit");
        answer_with(QMessageBox::Yes);
        // Declared outside the block so the result can be checked once writes work again. It
        // starts as true, the value that fails the check below.
        bool closed = true;
        {
            ScopedWriteFailure no_room;
            closed = window_->close();
        }
        QVERIFY(!closed);
        QVERIFY(window_->isVisible());
        QCOMPARE(notice()->text(), u("保存备忘录内容到文件失败！@_@ 请重新进行保存！"));
        QCOMPARE(memo_file(), std::string("old"));
        QVERIFY(window_->always_on_top()); // back on: the box is ticked
        // A later try that saves does close.
        QVERIFY(window_->close());
        // The answerer still says Yes, so this second close saves the edit that was kept in the
        // box.
        QCOMPARE(memo_file(), std::string("old edit"));
    }

    void standard_buttons_read_in_chinese_with_qts_translations()
    {
        // The translations that start_program installs.
        QTranslator qt_zh;
        // Looks for Qt's own Chinese file in the translations directory of the installed Qt; the
        // test cannot pass without it.
        QVERIFY(qt_zh.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt_zh);
        QStringList words;
        // The captions are collected here because the box exists only while it is being answered.
        set_question_answerer([&words](QMessageBox& box) {
            for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                words << box.button(b)->text();
            return QMessageBox::Cancel;
        });
        open();
        type_into_memo("x");
        window_->close();
        // Removed before the comparison, since a failing QCOMPARE returns at once and would skip
        // it.
        QCoreApplication::removeTranslator(&qt_zh);
        QCOMPARE(words, (QStringList{u("是(&Y)"), u("否(&N)"), u("取消")}));
    }

    void timestamp_is_appended_at_the_end()
    {
        pikora::set_clock([] { return pikora::DateTime{2020, 1, 5, 10, 0, 0}; });
        write_memo_file("memo");
        open();
        QTextCursor c = memo()->textCursor();
        c.setPosition(1);
        memo()->setTextCursor(c); // the caret elsewhere: the stamp still goes to the end
        click("D按钮_插入日期时间");
        // No part of the date is padded with zeros, and at ten o'clock sharp nothing follows the
        // colon. The literal is split after \xBE because the escape would otherwise swallow the
        // digit 2 that follows. The stamp starts on a new line and ends with a line break.
        QCOMPARE(edit_box_text(memo()), std::string("memo\r\n\xA1\xBE" "2020-1-5 10:" "\xA1\xBF\r\n"));
        QVERIFY(window_->memo_page()->memo_is_modified());
        QCOMPARE(memo_file(), std::string("memo")); // not saved
    }

    void font_choice_is_applied_and_written()
    {
        open();
        QFont chosen(u("黑体"));
        chosen.setPointSize(16);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        // Stands in for the font dialog and returns a fixed choice, captured by value.
        MemoPage::set_font_chooser([chosen](QWidget*) { return MemoFontChoice{chosen, QColor(0, 0, 255)}; });
        click("D按钮_设置字体");
        QCOMPARE(memo()->font().family(), u("黑体"));
        QCOMPARE(memo()->font().pointSize(), 16);
        QCOMPARE(memo()->palette().color(QPalette::Text), QColor(0, 0, 255));
        // The keys are on disk right after the choice, with no click on the save button.
        QCOMPARE(pikora::read_setting(SettingKey::MemoBold), g("假"));
        QCOMPARE(pikora::read_setting(SettingKey::MemoItalic), g("真"));
        QCOMPARE(pikora::read_setting(SettingKey::MemoStrikeOut), g("真"));
        QCOMPARE(pikora::read_setting(SettingKey::MemoUnderline), g("假"));
        QCOMPARE(pikora::read_setting(SettingKey::MemoFontName), g("黑体"));
        QCOMPARE(pikora::read_setting(SettingKey::MemoFontSize), std::string("16"));
        // The counterpart of the load: blue goes into the third byte, so QColor(0, 0, 255) is
        // stored as 0xff0000, decimal 16711680.
        QCOMPARE(pikora::read_setting(SettingKey::MemoFontColour), std::to_string(0xff0000));

        // A cancelled dialog changes nothing.
        MemoPage::set_font_chooser([](QWidget*) { return std::nullopt; });
        click("D按钮_设置字体");
        QCOMPARE(memo()->font().pointSize(), 16);
        QCOMPARE(pikora::read_setting(SettingKey::MemoFontSize), std::string("16"));
    }

    // Fixes the positions other tests rely on when they trigger actions by index. Separators take
    // 1, 3 and 8, so undo is 2, delete 7 and select all 9.
    void context_menu_items_in_order()
    {
        open();
        auto* menu = unit<QMenu>("右键菜单");
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? u("-") : a->text());
        QCOMPARE(items, (QStringList{u("★将所选号码在挑码面版上显示★"), u("-"), u("撤消(&Z)"), u("-"),
                                     u("剪切(&X)"), u("复制(&C)"), u("粘贴(&V)"), u("删除(&D)"), u("-"),
                                     u("全选(&A)")}));
        write_memo_file("");
        // setPlainText() clears the undo history, so the undo below can only bring back what the
        // delete removed.
        memo()->setPlainText(u("abc def"));
        menu->actions()[9]->trigger(); // 全选
        QCOMPARE(memo()->textCursor().selectedText(), u("abc def"));
        menu->actions()[7]->trigger(); // 删除
        QVERIFY(memo()->toPlainText().isEmpty());
        menu->actions()[2]->trigger(); // 撤消
        QCOMPARE(memo()->toPlainText(), u("abc def"));
    }

    void selection_is_produced_on_the_board()
    {
        write_memo_file(g("今天 05 17 29 明天"));
        open();
        // The memo page is opened first so that the last check can show that the hand-over to the
        // board does not switch pages.
        window_->open_page(kPageMemo);
        QTextCursor c = memo()->textCursor();
        // Two characters and a space come before the numbers, so "05 17 29" covers positions 3 to
        // 11, with 11 just past the end.
        c.setPosition(3);
        c.setPosition(11, QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
        unit<QMenu>("右键菜单")->actions()[0]->trigger();
        QCOMPARE(unit<QPlainTextEdit>("A编辑框_杀码出码")->toPlainText(), u("05 17 29"));
        QVERIFY(unit<QRadioButton>("A单选框_出码")->isChecked());
        QVERIFY(!unit<QRadioButton>("A单选框_杀码")->isChecked());
        // The numbers must also take effect on the board: of the 49 balls only the three selected
        // ones stay live.
        std::set<int> live;
        for (int n = 1; n <= 49; ++n)
            if (window_->board_page()->ball_is_live(n))
                live.insert(n);
        QCOMPARE(live, (std::set<int>{5, 17, 29}));
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageMemo));
    }

    void right_button_opens_the_menu()
    {
        open();
        window_->open_page(kPageMemo);
        auto* menu = unit<QMenu>("右键菜单");
        // What the platform sends on a right button press.
        const QPoint at(40, 40);
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, memo()->viewport()->mapToGlobal(at));
        // A text edit gets its mouse and menu events through its viewport, so the event goes there
        // and not to the edit itself.
        QCoreApplication::sendEvent(memo()->viewport(), &press);
        QVERIFY(menu->isVisible());
        menu->close();
    }

    void hand_off_appends_switches_and_saves()
    {
        write_memo_file("memo");
        open();
        // The 2 names the calling page's button. The text is added behind "memo" and saved in the
        // same call, without a question.
        window_->links().memo.hand_off_to_memo(2, g("\r\n统计结果\r\n"));
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageMemo));
        QVERIFY(!window_->nav_button(2)->pressed_look());
        QVERIFY(window_->nav_button(5)->pressed_look());
        QVERIFY(window_->nav_button(1)->pressed_look()); // only the caller's button is released
        QCOMPARE(memo_file(), "memo" + g("\r\n统计结果\r\n"));
        QCOMPARE(notice()->text(), u("保存备忘录内容到文件成功！＾_＾"));
    }
};

QTEST_MAIN(MemoPageTest)
#include "memo_page_test.moc"
