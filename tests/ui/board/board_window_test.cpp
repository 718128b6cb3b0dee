// The picking board, its category boxes, kill and produce and the
// number-attributes page, driven through the real main window.
#include "core/app/program_variables.h"
#include "core/board/attributes_page_text.h"
#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/app/settings_page.h"
#include "ui/board/board_page.h"
#include "ui/board/number_ball.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <string_view>

namespace {

// Clicks the balls, zodiac slots, category boxes and buttons of the real window and reads the
// outcome back from the widgets: a ball is killed when its picture is not its own, a slot is
// pressed when it is checked. The sources that kill a ball are not counted, so many tests depend
// on the order of their clicks. The number counter follows the timer A时钟1, which tests fire by
// hand through tick(). init() gives each test a new program directory and window.
QString u(const char* s) { return QString::fromUtf8(s); }
// Unit names carry two digits, so two("H", 5) gives H05 and two("肖", 12) gives 肖12.
QString two(const char* prefix, int n) { return u(prefix) + QString::asprintf("%02d", n); }

// The caption colours of a slot: grey once it has been pressed, black at the start and after a
// release. A reset does not turn grey back to black, so colour and checked state are tested apart.
const QColor kGrey(0x80, 0x80, 0x80), kBlack(0, 0, 0);

} // namespace

class BoardWindowTest : public WindowTest {
    Q_OBJECT

    template <typename T> T* unit(const QString& name)
    {
        T* w = window_->findChild<T*>(name);
        // qFatal ends the program, so callers can use the result without a null check. A widget
        // that has the name but another type counts as missing too.
        if (!w)
            qFatal("no unit %s", qPrintable(name));
        return w;
    }
    // Declaring unit in this class hides the base class's unit, so plain literals get their
    // overload here as well.
    template <typename T> T* unit(const char* name) { return unit<T>(u(name)); }
    NumberBall* ball(int n) { return unit<NumberBall>(two("H", n)); }
    QPushButton* slot(int k) { return unit<QPushButton>(two("肖", k)); }
    QCheckBox* box(const char* key) { return unit<QCheckBox>(u("A选择框_") + u(key)); }

    // On the indicator: a short caption leaves the rest of the box outside its click area.
    void click_box(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // One tick of A时钟1, as the timer would fire it.
    void tick() { QVERIFY(QMetaObject::invokeMethod(unit<QTimer>("A时钟1"), "timeout")); }

    // Collects the whole board, so comparing with an expected set catches a ball killed by mistake
    // as well as one left live.
    std::set<int> killed()
    {
        std::set<int> out;
        for (int n = 1; n <= 49; ++n)
            if (!ball(n)->is_live())
                out.insert(n);
        return out;
    }
    std::set<int> pressed_slots()
    {
        std::set<int> out;
        for (int k = 1; k <= 12; ++k)
            if (slot(k)->isChecked())
                out.insert(k);
        return out;
    }
    QColor caption(int k) { return slot(k)->palette().color(QPalette::ButtonText); }
    // Sets the text, the mode and the accumulate box first and clicks last, so the click acts on
    // all three. The mode is chosen by checking the wanted radio button, which unchecks the other;
    // unchecking one would not select its partner.
    void kill_produce(const QString& text, bool kill, bool accumulate)
    {
        unit<QPlainTextEdit>("A编辑框_杀码出码")->setPlainText(text);
        unit<QRadioButton>(kill ? "A单选框_杀码" : "A单选框_出码")->setChecked(true);
        unit<QCheckBox>("A选择框_累计")->setChecked(accumulate);
        click(unit<QPushButton>("A按钮_确定"));
    }

private slots:
    void init()
    {
        new_program_dir();
        // The counter's first text stands only until A时钟1's first tick,
        // which a wait for the window to show may already let through.
        if (QTest::currentTestFunction() == std::string_view("starts_with_every_ball_live_at_its_place"))
            open_window();
        else
            QVERIFY(open_window_shown());
    }
    void cleanup()
    {
        close_all();
    }

    void starts_with_every_ball_live_at_its_place()
    {
        for (int n = 1; n <= 49; ++n) {
            NumberBall* b = ball(n);
            // Twelve balls to a row, 42 pixels apart across and 38 down. Ball 49 has index 48, so
            // column 0 and row 4, which puts it at x 20, y 48 + 152 = 200, alone in the bottom
            // row.
            QCOMPARE(b->geometry(), QRect(20 + 42 * ((n - 1) % 12), 48 + 38 * ((n - 1) / 12), 36, 36));
            QCOMPARE(b->picture(), ball_picture(n));
            QVERIFY(b->is_live());
            QCOMPARE(b->parentWidget(), window_->page(kPageHome));
        }
        for (int k = 1; k <= 12; ++k) {
            // Slot k stands above column k, over the numbers k, k + 12, k + 24 and so on. Slot 1
            // therefore heads 1, 13, 25, 37 and 49, and the other slots head four numbers.
            QCOMPARE(slot(k)->geometry(), QRect(20 + 42 * (k - 1), 10, 36, 36));
            QVERIFY(!slot(k)->isChecked());
            QCOMPARE(caption(k), kBlack);
        }
        QCOMPARE(slot(1)->text(), u("鼠"));
        QCOMPARE(slot(12)->text(), u("牛"));
        // The bare caption, with no count yet, is what the label shows until the first tick.
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数："));
        QCOMPARE(unit<QPushButton>("A按钮_复位")->text(), u("复　位"));
        QCOMPARE(unit<QPushButton>("A按钮_复制剩余号码")->geometry(), QRect(282, 203, 130, 30));
        QTimer* clock = unit<QTimer>("A时钟1");
        QVERIFY(clock->isActive());
        QCOMPARE(clock->interval(), 100);
    }

    void pictures_decode_in_their_wave_colours()
    {
        const QPixmap blank = [] { QPixmap p; p.loadFromData(blank_ball_picture(), "GIF"); return p; }();
        QCOMPARE(blank.size(), QSize(36, 36));
        // The ring left of the white face, in the middle row.
        auto ring = [](const QByteArray& gif) {
            QImage img;
            img.loadFromData(gif, "GIF");
            return img.pixelColor(4, 18);
        };
        for (int n = 1; n <= 49; ++n) {
            const QColor c = ring(ball_picture(n));
            const char* wave = pikora::attributes_of(n).wave == gbk::from_utf8("红")   ? "r"
                               : pikora::attributes_of(n).wave == gbk::from_utf8("蓝") ? "b"
                                                                                        : "g";
            // The strongest channel names the colour: a ring of (200, 40, 40) reads as r. On a tie
            // red is taken before blue, and green is what remains.
            const int top = std::max({c.red(), c.green(), c.blue()});
            QCOMPARE(top == c.red() ? "r" : top == c.blue() ? "b" : "g", wave);
        }
        const QColor pale = ring(blank_ball_picture());
        // The placeholder's ring must be light and nearly without hue, so red is high and blue
        // lies close to it.
        QVERIFY(pale.red() > 150 && std::abs(pale.red() - pale.blue()) < 30);

        // The number in dark digits on the white face, without a leading zero:
        // one digit is half as wide as two, and the placeholder has none.
        auto digit_columns = [](const QByteArray& gif) {
            QImage img;
            img.loadFromData(gif, "GIF");
            int columns = 0;
            // Looks at the inner part of the face, x 8 to 27 and y 10 to 25, and counts a column
            // once however many dark pixels it has. The count is thus the width of the digits, not
            // their area.
            for (int x = 8; x < 28; ++x) {
                bool dark = false;
                for (int y = 10; y < 26; ++y) {
                    const QColor p = img.pixelColor(x, y);
                    // The largest channel must be below 96, so all three are dark. A strongly
                    // coloured pixel has one high channel and is not taken for a digit.
                    dark = dark || std::max({p.red(), p.green(), p.blue()}) < 96;
                }
                columns += dark ? 1 : 0;
            }
            return columns;
        };
        for (int n = 1; n <= 49; ++n) {
            const int columns = digit_columns(ball_picture(n));
            QVERIFY2(n < 10 ? columns >= 5 && columns <= 8 : columns >= 10, qPrintable(QString::number(n)));
        }
        QCOMPARE(digit_columns(blank_ball_picture()), 0);
    }

    void ball_click_kills_and_restores_and_the_counter_follows_at_the_next_tick()
    {
        // Brings the label to a known text first, whether or not the running timer has already
        // ticked.
        tick();
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数：49码"));
        click(ball(5));
        QCOMPARE(ball(5)->picture(), blank_ball_picture());
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数：49码")); // not before the tick
        tick();
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数：48码"));
        QCOMPARE(pikora::program_variables().LiveCount, 48);
        click(ball(5));
        QVERIFY(ball(5)->is_live());
        tick();
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数：49码"));

        // A ball killed by a box comes back alone; the box stays ticked.
        click_box(box("7余0"));
        // 14 was killed by the box, and a single click restores it: a ball's click looks at the
        // ball's state, not at what killed it.
        click(ball(14));
        QCOMPARE(killed(), (std::set<int>{7, 21, 28, 35, 42, 49}));
        QVERIFY(box("7余0")->isChecked());

        // Blanks the pictures directly instead of clicking 49 times. The counter goes by the
        // pictures, so it must reach zero this way too.
        for (int n = 1; n <= 49; ++n)
            ball(n)->show_blank_picture();
        tick();
        QCOMPARE(unit<QLabel>("A标签10")->text(), u("号码数：0码"));
        QCOMPARE(pikora::program_variables().LiveCount, 0);
    }

    void live_test_is_exact_for_equal_bytes_and_strict_for_others()
    {
        // A deep copy of the own picture is still Live; any other picture is Killed.
        ball(7)->set_picture(QByteArray(ball_picture(7).constData(), ball_picture(7).size()));
        QVERIFY(ball(7)->is_live());
        // Built from pointer and size so that the bytes are copied. One bit is then flipped while
        // the length stays the same, so only a comparison of the contents can tell the two
        // pictures apart.
        QByteArray changed(ball_picture(7).constData(), ball_picture(7).size());
        changed[100] = char(changed[100] ^ 1);
        ball(7)->set_picture(changed);
        QVERIFY(!ball(7)->is_live());
        ball(7)->set_picture(ball_picture(8));
        QVERIFY(!ball(7)->is_live());
        ball(7)->set_picture(QByteArray());
        QVERIFY(!ball(7)->is_live());
    }

    void slot_press_kills_its_members_and_release_restores_them()
    {
        // Ball 25 is killed by hand before slot 1, whose members include it, is pressed. Pressing
        // must leave it killed and not toggle it back to live.
        click(ball(25));
        click(slot(1));
        QVERIFY(slot(1)->isChecked());
        QCOMPARE(caption(1), kGrey);
        QCOMPARE(killed(), (std::set<int>{1, 13, 25, 37, 49}));
        click_box(box("尾7")); // 37 stays killed under two sources
        click(slot(1));
        QVERIFY(!slot(1)->isChecked());
        QCOMPARE(caption(1), kBlack);
        // The release restores all five members of slot 1. That includes 25, which was killed by
        // hand, and 37, although 尾7 is still ticked; the other numbers ending in 7 stay killed.
        QCOMPARE(killed(), (std::set<int>{7, 17, 27, 47}));
    }

    void category_boxes_kill_their_words_and_the_last_action_wins()
    {
        click_box(box("3余0"));
        QCOMPARE(pressed_slots(), (std::set<int>{3, 6, 9, 12}));
        for (int k : {3, 6, 9, 12})
            QCOMPARE(caption(k), kGrey);
        // Twelve is a multiple of 3, so whole slots match the remainder: four slots with four
        // numbers each make 16.
        QCOMPARE(int(killed().size()), 16);
        click_box(box("3余0"));
        QVERIFY(killed().empty());
        QVERIFY(pressed_slots().empty());

        click_box(box("7余0"));
        QCOMPARE(killed(), (std::set<int>{7, 14, 21, 28, 35, 42, 49}));
        // Multiples of 7 are spread over the slots, 7 in slot 7, 14 in slot 2, 21 in slot 9, so no
        // slot matches as a whole and the balls are killed one by one.
        QVERIFY(pressed_slots().empty());
        click_box(box("7余0"));

        // 49 is the one number whose digits add up to 13, and it also ends in 9. Unticking 合13
        // therefore restores 49 while 尾9 is still ticked.
        click_box(box("合13"));
        QCOMPARE(killed(), std::set<int>{49});
        click_box(box("尾9"));
        QCOMPARE(killed(), (std::set<int>{9, 19, 29, 39, 49}));
        click_box(box("合13"));
        QVERIFY(box("尾9")->isChecked());
        QCOMPARE(killed(), (std::set<int>{9, 19, 29, 39}));
        click_box(box("尾9"));

        // Ticking and unticking 单 restores every odd number though 大 stays ticked.
        click_box(box("单"));
        click_box(box("大"));
        click_box(box("单"));
        QCOMPARE(killed(), (std::set<int>{26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48}));
    }

    void unticking_4yu1_releases_only_slots_1_5_9()
    {
        click_box(box("3余0")); // presses 3 6 9 12
        click_box(box("4余1")); // presses 1 5 9
        // Slot 9 is pressed by the first box alone: the slots left after both clicks are the union
        // of 3 6 9 12 and 1 5 9, with 9 wanted by both.
        QCOMPARE(pressed_slots(), (std::set<int>{1, 3, 5, 6, 9, 12}));
        click_box(box("4余1"));
        // Slot 9 goes up with 1 and 5 although 3余0 still covers it, so its numbers 9, 21, 33 and
        // 45 come back as well.
        QCOMPARE(pressed_slots(), (std::set<int>{3, 6, 12}));
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(caption(k), (k == 3 || k == 6 || k == 12) ? kGrey : kBlack);
        // A click on a slot a box pressed releases it and restores its numbers.
        click(slot(6));
        QVERIFY(!slot(6)->isChecked());
        // What remains belongs to slots 3 and 12: 3, 15, 27, 39 and 12, 24, 36, 48.
        QCOMPARE(killed(), (std::set<int>{3, 12, 15, 24, 27, 36, 39, 48}));
    }

    void reset_restores_the_board_but_keeps_the_grey_captions_and_the_kill_group()
    {
        click(slot(2));
        click_box(box("红波"));
        click_box(box("金肖"));
        click(ball(11));
        // Leaves the kill group in a state other than its starting one, with new text, 出码 chosen
        // and accumulate on, so that a reset touching it would show.
        kill_produce(u("08 09"), false, true);
        click(unit<QPushButton>("A按钮_复位"));
        QVERIFY(killed().empty());
        QVERIFY(pressed_slots().empty());
        for (QCheckBox* b : window_->page(kPageHome)->findChildren<QCheckBox*>())
            if (b->objectName() != u("A选择框_累计"))
                QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        QVERIFY(unit<QCheckBox>("A选择框_累计")->isChecked());
        QVERIFY(unit<QRadioButton>("A单选框_出码")->isChecked());
        QCOMPARE(unit<QPlainTextEdit>("A编辑框_杀码出码")->toPlainText(), u("08 09"));
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(caption(k), (k == 2 || k == 4 || k == 5) ? kGrey : kBlack);
    }

    void arrangements_move_only_the_columns()
    {
        click(ball(30));
        BoardPage* board = window_->board_page();
        board->arrange_board_by_zodiac();
        // Indexed by slot number, with entry 0 unused. Slot 1 keeps x 20 and the others run
        // backwards, at 20 + 42 * (13 - k): slot 2 moves to 482 and slot 12 to 62. Ball 30 belongs
        // to slot 6 and so goes to 314.
        const int zodiac_left[13] = {0, 20, 482, 440, 398, 356, 314, 272, 230, 188, 146, 104, 62};
        for (int n = 1; n <= 49; ++n)
            QCOMPARE(ball(n)->x(), zodiac_left[(n - 1) % 12 + 1]);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(slot(k)->x(), zodiac_left[k]);
        QCOMPARE(ball(49)->pos(), QPoint(20, 200));
        QCOMPARE(killed(), std::set<int>{30});
        // Arranging the board by itself leaves the buttons of the bottom row where they are;
        // place_bottom_row() is what moves them.
        QCOMPARE(unit<QPushButton>("A按钮_复位")->x(), 418);
        board->arrange_board_by_number();
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(slot(k)->x(), 20 + 42 * (k - 1));
        QCOMPARE(ball(49)->x(), 20);
        QCOMPARE(ball(48)->x(), 482);
    }

    void bottom_row_leaves_ball_49_uncovered_in_zodiac_order()
    {
        BoardPage* board = window_->board_page();
        auto* copy = unit<QPushButton>("A按钮_复制剩余号码");
        auto* reset = unit<QPushButton>("A按钮_复位");
        auto* label = unit<QLabel>("A标签10");
        // Moves the board's columns as well as the bottom row, as slot 2 shows. Ball 49 covers x
        // 20 to 55 in this row under both orders, so the row has to begin to its right, here at
        // 62.
        board->place_bottom_row(true);
        QCOMPARE(slot(2)->x(), 482);
        QCOMPARE(copy->pos(), QPoint(62, 203));
        QCOMPARE(reset->pos(), QPoint(198, 203));
        QCOMPARE(label->pos(), QPoint(314, 200));
        // The casts give the three pointers one type, without which the braced list could not be
        // deduced.
        for (QWidget* w : {static_cast<QWidget*>(copy), static_cast<QWidget*>(reset), static_cast<QWidget*>(label)})
            QVERIFY(!w->geometry().intersects(ball(49)->geometry()));
        board->place_bottom_row(false);
        QCOMPARE(slot(2)->x(), 62);
        QCOMPARE(copy->pos(), QPoint(282, 203));
        QCOMPARE(reset->pos(), QPoint(418, 203));
        QCOMPARE(label->pos(), QPoint(104, 200));
    }

    void settings_boxes_are_an_either_or_pair()
    {
        // The settings page owns the pair; its handlers choose the board's arrangement.
        QCheckBox* zodiac = unit<QCheckBox>("F选择框_挑码面版排列1生肖");
        QCheckBox* number = unit<QCheckBox>("F选择框_挑码面版排列2号码");
        SettingsPage* settings = window_->settings_page();

        // A first start ticks the number order.
        QVERIFY(!zodiac->isChecked());
        QVERIFY(number->isChecked());

        // setChecked() changes the tick without a click, so the handler is called by hand
        // afterwards. It reads the new state: ticking one box clears the other, and unticking it
        // ticks the other, which leaves one of them ticked. Slot 12 shows the order in force, 62
        // for zodiac and 482 for number.
        zodiac->setChecked(true);
        settings->choose_zodiac_arrangement();
        QCOMPARE(slot(12)->x(), 62);
        QVERIFY(!number->isChecked());
        zodiac->setChecked(false);
        settings->choose_zodiac_arrangement();
        QCOMPARE(slot(12)->x(), 482);
        QVERIFY(number->isChecked());

        // The same pair from the other side: unticking the number order must select the zodiac
        // order, not leave both boxes empty.
        number->setChecked(false);
        settings->choose_number_arrangement();
        QCOMPARE(slot(12)->x(), 62);
        QVERIFY(zodiac->isChecked());
        number->setChecked(true);
        settings->choose_number_arrangement();
        QCOMPARE(slot(12)->x(), 482);
        QVERIFY(!zodiac->isChecked());
        QCOMPARE(ball(49)->x(), 20);
        QCOMPARE(unit<QPushButton>("A按钮_复制剩余号码")->x(), 282);
    }

    void kill_and_produce_by_the_typed_numbers()
    {
        const std::set<int> all = [] {
            std::set<int> s;
            for (int n = 1; n <= 49; ++n)
                s.insert(n);
            return s;
        }();
        // Turns the numbers that should stay live into the set that should be killed, which is
        // what 出码 leaves behind.
        auto all_but = [&](std::set<int> live) {
            std::set<int> s;
            for (int n : all)
                if (!live.count(n))
                    s.insert(n);
            return s;
        };
        QCOMPARE(unit<QPlainTextEdit>("A编辑框_杀码出码")->toPlainText(),
                 u("注意：先把号码(两位数)粘贴到这里，执行杀码或出码后，再去杀其他项，否则会冲突。"));
        QVERIFY(unit<QRadioButton>("A单选框_杀码")->isChecked());
        QVERIFY(!unit<QCheckBox>("A选择框_累计")->isChecked());

        // The note itself lists nothing.
        click(ball(3));
        // The note in the box contains no digits, so 杀码 without accumulate kills nothing and even
        // restores ball 3. 出码 with the same empty list kills all 49.
        click(unit<QPushButton>("A按钮_确定"));
        QVERIFY(killed().empty());
        unit<QRadioButton>("A单选框_出码")->setChecked(true);
        click(unit<QPushButton>("A按钮_确定"));
        QCOMPARE(killed(), all);

        // Two neighbouring digits make a number and pairs may overlap: 0102 holds 01, 10 and 02. A
        // space parts digits, full-width pairs count, a pair of mixed width does not, a repeated
        // number counts once, and 50 is out of range.
        const struct {
            const char* text;
            std::set<int> listed;
        } cases[] = {
            {"0102", {1, 2, 10}}, {"123", {12, 23}}, {"1 2", {}}, {"４９", {49}}, {"０1", {}}, {"01\n０１ 50", {1}},
        };
        for (const auto& c : cases) {
            kill_produce(u(c.text), true, false);
            QCOMPARE(killed(), c.listed);
            kill_produce(u(c.text), false, false);
            QCOMPARE(killed(), all_but(c.listed));
        }

        // Accumulate keeps the rest of the board; off, every ball is rewritten.
        kill_produce(u(""), true, false);
        click_box(box("红波"));
        click(slot(3));
        kill_produce(u("05 06"), true, true);
        // The 17 numbers of 红波, then 3, 15, 27 and 39 from slot 3, then the typed 5 and 6.
        std::set<int> expected = {1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30, 34, 35, 40, 45, 46, 3, 15, 27, 39, 5, 6};
        QCOMPARE(killed(), expected);
        // With accumulate on, 出码 restores the listed numbers and leaves the rest alone. 27 was
        // killed by slot 3 and 08 is typed in full width, and both come back.
        kill_produce(u("07 27 ０８"), false, true);
        expected.erase(7);
        expected.erase(27);
        expected.erase(8);
        QCOMPARE(killed(), expected);
        kill_produce(u("05 06"), false, false);
        QCOMPARE(killed(), all_but({5, 6}));
        // The kill group rewrites the balls alone: box and slot keep their pressed look although
        // ball 3 and the red numbers no longer depend on them.
        QVERIFY(box("红波")->isChecked());
        QVERIFY(slot(3)->isChecked());
        QCOMPARE(caption(3), kGrey);
    }

    void the_kill_box_grows_on_focus_and_shrinks_after()
    {
        // Focus reaches a widget only in the active window, so the test waits for that before
        // clicking.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* group = unit<QGroupBox>("A分组框16");
        auto* edit = unit<QPlainTextEdit>("A编辑框_杀码出码");
        QCOMPARE(group->geometry(), QRect(643, 250, 300, 72));
        QCOMPARE(edit->geometry(), QRect(6, 36, 228, 30));
        // A text edit takes its mouse events on the viewport, so the click goes there while the
        // focus is checked on the edit itself.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(group->height(), 378);
        QCOMPARE(edit->height(), 335);
        // Over the groups below it.
        QWidget* page = window_->page(kPageHome);
        // childAt() returns the topmost child. The grown group reaches down to y 628, so this
        // point finds the edit only if the group lies above its neighbours.
        QCOMPARE(page->childAt(700, 600), static_cast<QWidget*>(edit->viewport()));
        ball(1)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(group->geometry(), QRect(643, 250, 300, 72));
        // The group returns to its first size, but the edit comes back 34 high, not the 30 it had
        // at the start.
        QCOMPARE(edit->geometry(), QRect(6, 36, 228, 34));
    }

    void the_attributes_page_holds_the_fixed_text()
    {
        auto* edit = unit<QPlainTextEdit>("E编辑框");
        auto* label = unit<QLabel>("E标签");
        QCOMPARE(edit->parentWidget(), window_->page(kPageAttributes));
        QCOMPARE(edit->geometry(), QRect(16, 16, 932, 612));
        QCOMPARE(label->geometry(), QRect(0, 0, 964, 644));
        QVERIFY(label->text().isEmpty());
        QVERIFY(edit->isReadOnly());
        // A parent's child list is also the stacking order, later children on top. The label
        // covers the whole page, so the edit has to come after it to be seen and clicked.
        QVERIFY(window_->page(kPageAttributes)->children().indexOf(edit) >
                window_->page(kPageAttributes)->children().indexOf(label));
        QString expected = QString::fromStdString(gbk::to_utf8(pikora::number_attributes_page_text()));
        // The edit gives its line breaks back as a bare \n, so the \r\n of the fixed text is
        // reduced before comparing.
        expected.replace(u("\r\n"), u("\n"));
        QCOMPARE(edit->toPlainText(), expected);
    }
};

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
