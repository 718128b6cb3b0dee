// The 复制剩余号码 button in the real window: text, clipboard, the question
// and the hand-off to the memo.
#include "core/app/memo.h"
#include "core/app/program_variables.h"
#include "core/common/clock.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/site_settings.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/board/board_page.h"
#include "ui/board/number_ball.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/question_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Clicks the copy button and follows the result text into PickResultText, onto the clipboard,
// through the question and, on Yes, into the memo box, the memo file and the memo page. The
// question is answered by a function set through answer_with(), and the clock is fixed so that the
// text can be compared exactly. init() sets the clock before the window opens, and cleanup()
// removes both hooks.
QString u(const char* s) { return QString::fromUtf8(s); }
std::string g(const char* s) { return gbk::from_utf8(s); }

} // namespace

class RemainingNumbersPageTest : public WindowTest {
    Q_OBJECT
    QStringList asked_;
    // One entry per question: whether the window was on top at the moment it was asked.
    std::vector<bool> on_top_while_asked_;

    void click_box(const char* name)
    {
        auto* b = unit<QCheckBox>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Stays in force for later questions until another answer is set or cleanup() clears it. It
    // records title and text as one string, so one comparison covers both.
    void answer_with(QMessageBox::StandardButton answer)
    {
        set_question_answerer([this, answer](QMessageBox& box) {
            asked_ << box.windowTitle() + u("|") + box.text();
            on_top_while_asked_.push_back(window_->always_on_top());
            // A failing QCOMPARE does a plain return, which would not compile in a lambda that
            // returns a button. The inner lambda, returning nothing, takes that return instead.
            [&] {
                QCOMPARE(box.icon(), QMessageBox::Question);
                QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            }();
            return answer;
        });
    }
    // Keeps only the listed numbers Live, then lets the counter run once.
    void keep_live(std::initializer_list<int> numbers)
    {
        for (int n = 1; n <= 49; ++n)
            window_->board_page()->ball(n)->show_blank_picture();
        for (int n : numbers)
            window_->board_page()->ball(n)->show_own_picture();
        // Runs the count directly, so the copied text has the right total without waiting for the
        // timer.
        window_->board_page()->count_live_balls();
    }
    void copy() { QTest::mouseClick(unit<QPushButton>("A按钮_复制剩余号码"), Qt::LeftButton); }
    std::string memo_text() { return edit_box_text(unit<QPlainTextEdit>("D编辑框")); }
    // Builds the whole block in GBK with \r\n line ends. The fixed time 8:05:09 appears padded to
    // two digits in each part.
    std::string expected_numbers_only(const char* list_and_count)
    {
        return "\r\nPikora2020\r\n" + pikora::read_setting(pikora::SettingKey::SiteLine) + "\r\n\r\n" +
               g(list_and_count) + "\r\n\r\n" + g("【2020-01-25 08:05:09】") + "\r\n";
    }

private slots:
    void init()
    {
        new_program_dir();
        pikora::set_clock([] { return pikora::DateTime{2020, 1, 25, 8, 5, 9}; });
        asked_.clear();
        on_top_while_asked_.clear();
        QVERIFY(open_window_shown());
    }
    void cleanup()
    {
        set_question_answerer({});
        pikora::set_clock({});
        close_all();
    }

    void no_leaves_the_memo_and_keeps_the_clipboard()
    {
        click_box("F选择框_挑码结果只显示号码");
        // Given out of order; the text must still list them ascending, as 02 13 49.
        keep_live({49, 2, 13});
        answer_with(QMessageBox::No);
        copy();
        const std::string text = expected_numbers_only("挑码结果：02 13 49 (共３码)");
        QCOMPARE(pikora::program_variables().PickResultText, text);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(gbk::to_utf8(text)));
        QCOMPARE(asked_, QStringList{u("提醒|挑码结果已经复制到剪贴板，是否保存到备忘录？")});
        QVERIFY(memo_text().empty());
        // nullopt means there is no memo file at all, not merely an empty one.
        QCOMPARE(pikora::read_file(pikora::memo_file()), std::nullopt);
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageHome));
        // First start: 窗口置顶 is ticked, so the window is on top after the question.
        QCOMPARE(on_top_while_asked_, std::vector<bool>{false});
        QVERIFY(window_->always_on_top());
    }

    void yes_appends_one_block_per_click_and_saves()
    {
        keep_live({1, 12});
        answer_with(QMessageBox::Yes);
        copy();
        const std::string first = pikora::program_variables().PickResultText;
        // Two characters for each line break and ten for the name make the 14 compared here.
        QCOMPARE(first.substr(0, 14), std::string("\r\nPikora2020\r\n"));
        // A row is 15 characters wide, room for five entries of two digits and a space. In number
        // order the 猪 row follows 鼠.
        QVERIFY(first.find(g("鼠：01             \r\n猪：")) != std::string::npos);
        QVERIFY(first.find(g("号码数：2码")) != std::string::npos);
        QCOMPARE(memo_text(), first);
        QCOMPARE(pikora::read_file(pikora::memo_file()).value_or(""), first);
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageMemo));
        QVERIFY(!window_->nav_button(1)->pressed_look());
        QVERIFY(window_->nav_button(5)->pressed_look());

        // The layout is the boxes' at the moment of the click.
        click_box("F选择框_挑码面版排列1生肖");
        keep_live({12});
        copy();
        const std::string second = pikora::program_variables().PickResultText;
        // In zodiac order 牛 follows 鼠 instead, and a row without live numbers is still written, as
        // 15 spaces.
        QVERIFY(second.find(g("鼠：") + std::string(15, ' ') + "\r\n" + g("牛：12 ")) != std::string::npos);
        // The new block goes after the old one, in the box and in the file alike.
        QCOMPARE(memo_text(), first + second);
        QCOMPARE(pikora::read_file(pikora::memo_file()).value_or(""), first + second);
        QCOMPARE(on_top_while_asked_, (std::vector<bool>{false, false}));
    }

    void unticked_always_on_top_stays_off()
    {
        // The box starts ticked, so two clicks leave it ticked with the window on top, and the
        // third turns it off.
        click_box("F选择框_窗口置顶");
        click_box("F选择框_窗口置顶");
        QVERIFY(window_->always_on_top());
        click_box("F选择框_窗口置顶");
        QVERIFY(!window_->always_on_top());
        // Neither answer may put the window on top again after the question when the box is
        // unticked.
        for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            answer_with(answer);
            copy();
            QVERIFY(!window_->always_on_top());
        }
    }
};

QTEST_MAIN(RemainingNumbersPageTest)
#include "remaining_numbers_page_test.moc"
