// The settings page in the real window: load paths, save, defaults, styles.
#include "core/app/settings.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/site_settings.h"
#include "support/saved_settings.h"
#include "support/window_test.h"
#include "support/write_fault.h"
#include "ui/app/main_window.h"
#include "ui/app/memo_page.h"
#include "ui/app/settings_page.h"
#include "ui/app/window_style.h"
#include "ui/common/picture_button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Checks how the settings travel between the settings file, the boxes of the page and the window
// itself. A key counts only if it is written before the window opens, because it is applied at
// start. A click on the always-on-top, style or arrangement boxes acts on the window at once,
// while the file takes over the style only on save. Restoring the defaults works the other way: it
// changes the file and the boxes and leaves the window as it is.
QString u(const char* s) { return QString::fromUtf8(s); }
std::string g(const char* s) { return gbk::from_utf8(s); }

using pikora::read_setting;
using pikora::SettingKey;

// The order matters: an entry's index is the number window_style() reports for it, so 绿色 is 2 and
// 银色 is 3.
const char* const kStyleBoxes[4] = {"F选择框_标准风格", "F选择框_蓝色风格", "F选择框_绿色风格", "F选择框_银色风格"};

} // namespace

class SettingsPageTest : public WindowTest {
    Q_OBJECT

    bool ticked(const char* name) { return unit<QCheckBox>(name)->isChecked(); }
    void click(const char* name)
    {
        auto* b = unit<QAbstractButton>(name);
        // A check box takes clicks on its tick mark and caption only.
        const QPoint at = qobject_cast<QCheckBox*>(b) ? QPoint(8, b->height() / 2) : b->rect().center();
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    }
    // Writing any key creates the settings file, so a window opened afterwards no longer counts as
    // a first start.
    void set(SettingKey key, const char* utf8) { QVERIFY(pikora::write_setting(key, g(utf8))); }
    // Gives all four ticks in the order of kStyleBoxes, so one comparison shows which box is
    // ticked and that no other is.
    std::vector<bool> style_ticks()
    {
        std::vector<bool> t;
        for (const char* b : kStyleBoxes)
            t.push_back(ticked(b));
        return t;
    }

private slots:
    // Each test begins without a settings file; whether one exists decides between writing the
    // defaults and loading.
    void init() { new_program_dir(); }
    void cleanup()
    {
        close_all();
    }

    void first_start_writes_the_defaults_and_applies_nothing()
    {
        open_window();
        QVERIFY(pikora::settings_file_exists());
        // The line starts with always-on-top, style and arrangement and ends with the bracket
        // filter.
        QCOMPARE(QString::fromStdString(saved_page_settings()), u("真 标准 号码 假 假 真"));
        // The boxes show the defaults ...
        QVERIFY(ticked("F选择框_窗口置顶"));
        QCOMPARE(style_ticks(), (std::vector<bool>{true, false, false, false}));
        QVERIFY(!ticked("F选择框_挑码面版排列1生肖"));
        QVERIFY(ticked("F选择框_挑码面版排列2号码"));
        QVERIFY(!ticked("F选择框_挑码结果只显示号码"));
        QVERIFY(!ticked("F选择框_开奖记录显示详细项目"));
        QVERIFY(ticked("F选择框_统计时过滤括号内容"));
        // ... while the window keeps its form state until the next start.
        QVERIFY(!window_->always_on_top());
        QCOMPARE(window_style(*window_), 0);
        // The record table has 8 columns in its short form and 19 with the details shown.
        QCOMPARE(unit<QTableView>("G高级表格")->model()->columnCount(), 8);

        // The first window is destroyed before the next is built. The second one finds the file
        // the first has written, so this time 真 is applied and puts it on top.
        window_.reset();
        open_window();
        QVERIFY(window_->always_on_top());
    }

    void each_key_is_applied_at_start()
    {
        set(SettingKey::AlwaysOnTop, "真");
        set(SettingKey::Style, "绿色");
        set(SettingKey::Arrangement, "生肖");
        set(SettingKey::NumbersOnly, "真");
        set(SettingKey::RecordDetails, "真");
        set(SettingKey::BracketFilter, "假");
        set(SettingKey::LiveUrl1, "http://127.0.0.1/a");
        set(SettingKey::LiveUrl3, "http://127.0.0.1/c");
        open_window();
        QVERIFY(window_->always_on_top());
        QVERIFY(ticked("F选择框_窗口置顶"));
        QCOMPARE(window_style(*window_), 2);
        QVERIFY(!window_->styleSheet().isEmpty());
        QCOMPARE(style_ticks(), (std::vector<bool>{false, false, true, false}));
        QVERIFY(ticked("F选择框_挑码面版排列1生肖"));
        QVERIFY(!ticked("F选择框_挑码面版排列2号码"));
        // 肖12 stands at x 482 when the board is arranged by numbers, so 62 shows that the other
        // arrangement was carried out during the start.
        QCOMPARE(unit<QPushButton>("肖12")->x(), 62); // 牛 beside 鼠
        QCOMPARE(unit<QWidget>("H49")->x(), 20);
        QVERIFY(ticked("F选择框_挑码结果只显示号码"));
        QVERIFY(ticked("F选择框_开奖记录显示详细项目"));
        QCOMPARE(unit<QTableView>("G高级表格")->model()->columnCount(), 19);
        QCOMPARE(unit<QTableView>("G高级表格_查询")->model()->columnCount(), 19);
        QVERIFY(!ticked("F选择框_统计时过滤括号内容"));
        QCOMPARE(unit<QLineEdit>("B编辑框_开奖网址1")->text(), u("http://127.0.0.1/a"));
        // The second address is left unset between two that are set, which shows that each box
        // reads its own key and nothing moves up.
        QCOMPARE(unit<QLineEdit>("B编辑框_开奖网址2")->text(), QString());
        QCOMPARE(unit<QLineEdit>("B编辑框_开奖网址3")->text(), u("http://127.0.0.1/c"));
    }

    // Missing keys are not the same as a missing file. A first start writes 真 for always-on-top,
    // but with a file present and the key absent the window stays off top and the box unticked.
    void missing_and_unknown_values_fall_back()
    {
        // 置顶 and 排列 missing, 风格 an unknown word, 开奖记录显示详细项目 not exactly 真.
        set(SettingKey::Style, "紫色");
        set(SettingKey::RecordDetails, "假");
        open_window();
        QVERIFY(!window_->always_on_top());
        QVERIFY(!ticked("F选择框_窗口置顶"));
        // An unknown word selects no style at all: no box is ticked and the window keeps style 0.
        QCOMPARE(style_ticks(), (std::vector<bool>(4, false))); // the form state
        QCOMPARE(window_style(*window_), 0);
        QVERIFY(!ticked("F选择框_挑码面版排列1生肖"));
        QVERIFY(ticked("F选择框_挑码面版排列2号码"));
        QCOMPARE(unit<QWidget>("A标签10")->x(), 104);
        QCOMPARE(unit<QWidget>("A按钮_复制剩余号码")->x(), 282);
        QCOMPARE(unit<QWidget>("A按钮_复位")->x(), 418);
        QCOMPARE(unit<QPushButton>("肖12")->x(), 482);
        QCOMPARE(unit<QTableView>("G高级表格")->model()->columnCount(), 8);
        QCOMPARE(unit<QTableView>("G高级表格_查询")->model()->columnCount(), 8);
    }

    void empty_style_ticks_the_standard_box()
    {
        set(SettingKey::Style, "");
        open_window();
        QCOMPARE(style_ticks(), (std::vector<bool>{true, false, false, false}));
        QCOMPARE(window_style(*window_), 0);
    }

    void save_writes_the_boxes()
    {
        set(SettingKey::AlwaysOnTop, "真");
        set(SettingKey::Arrangement, "生肖");
        open_window();
        click("F选择框_窗口置顶"); // off
        click("F选择框_蓝色风格");
        click("F选择框_挑码结果只显示号码");
        click("F选择框_开奖记录显示详细项目");
        // The file has no key for the bracket filter, so its box starts unticked and this click
        // turns it on; the saved line therefore ends in 真.
        click("F选择框_统计时过滤括号内容");
        // Both arrangement boxes unticked: 排列 stays as it was.
        unit<QCheckBox>("F选择框_挑码面版排列1生肖")->setChecked(false);
        // setChecked() emits no clicked signal. Clicking would not do here, because choosing one
        // arrangement unticks the other and both could never be empty.
        unit<QCheckBox>("F选择框_挑码面版排列2号码")->setChecked(false);
        click("F按钮_保存");
        // 生肖 is the value set before the start. With neither box ticked the save leaves that key
        // alone.
        QCOMPARE(QString::fromStdString(saved_page_settings()), u("假 蓝色 生肖 真 真 真"));
        auto* notice = unit<QLabel>("F标签_软件设置提示");
        QCOMPARE(notice->text(), u("保存成功！＾_＾"));
        QVERIFY(!notice->isHidden());
        QVERIFY(unit<QTimer>("F时钟")->isActive());
        QCOMPARE(unit<QTimer>("F时钟")->interval(), 5000);
    }

    // The start values 银色 and 生肖 differ from the defaults, so both sides can be seen: the file and
    // boxes move to 标准 and 号码, while the window keeps style 3 and 肖12 stays at x 62.
    void restore_defaults_writes_the_file_and_boxes_only()
    {
        set(SettingKey::AlwaysOnTop, "假");
        set(SettingKey::Style, "银色");
        set(SettingKey::Arrangement, "生肖");
        open_window();
        click("F按钮_恢复默认设置");
        QCOMPARE(read_setting(SettingKey::Style), g("标准"));
        QCOMPARE(read_setting(SettingKey::Arrangement), g("号码"));
        QVERIFY(ticked("F选择框_窗口置顶"));
        QCOMPARE(style_ticks(), (std::vector<bool>{true, false, false, false}));
        QVERIFY(ticked("F选择框_挑码面版排列2号码"));
        QCOMPARE(unit<QLabel>("F标签_软件设置提示")->text(), u("恢复成默认设置成功！＾_＾"));
        // Ticking from here runs no handler: look, always-on-top and board stay.
        QCOMPARE(window_style(*window_), 3);
        QVERIFY(!window_->always_on_top());
        QCOMPARE(unit<QPushButton>("肖12")->x(), 62);
    }

    void failed_writes_show_a_failure_notice()
    {
        // Opened before the fault starts, so the first start can still write its defaults.
        open_window();
        auto* notice = unit<QLabel>("F标签_软件设置提示");
        {
            // Both buttons are pressed under the same fault, because each has a failure text of
            // its own.
            ScopedWriteFailure no_room;
            click("F选择框_蓝色风格");
            click("F按钮_保存");
            QCOMPARE(notice->text(), u("保存失败！@_@ 请检查软件目录是否可写。"));
            click("F按钮_恢复默认设置");
            QCOMPARE(notice->text(), u("恢复默认设置失败！@_@ 请检查软件目录是否可写。"));
        }
        // The blue box was clicked and acted on the window, but the failed writes leave the file
        // with the 标准 of the first start.
        QCOMPARE(read_setting(SettingKey::Style), g("标准"));
        QVERIFY(!notice->isHidden());
    }

    void style_boxes_cycle_and_apply_at_once()
    {
        open_window();
        click("F选择框_银色风格");
        QCOMPARE(window_style(*window_), 3);
        QCOMPARE(style_ticks(), (std::vector<bool>{false, false, false, true}));
        click("F选择框_银色风格"); // the ticked box moves on to the next style
        QCOMPARE(window_style(*window_), 0);
        QVERIFY(window_->styleSheet().isEmpty());
        QCOMPARE(style_ticks(), (std::vector<bool>{true, false, false, false}));
        click("F选择框_标准风格");
        // Clicking the ticked box moves one style on, here from 0 to 1, and from the last style it
        // wraps: 3 went to 0 above. Clicking an unticked box goes straight to its own style.
        QCOMPARE(window_style(*window_), 1);
        QCOMPARE(style_ticks(), (std::vector<bool>{false, true, false, false}));
        QCOMPARE(read_setting(SettingKey::Style), g("标准")); // the file changes only on save
    }

    // Putting on or taking off a style sheet makes Qt restyle the widgets, which could reset
    // colours set through a palette. Both colours must survive the changes in either direction.
    void a_change_of_skin_keeps_the_units_own_text_colours()
    {
        open_window();
        window_->show();
        click("F选择框_蓝色风格");
        // Colours set while a skin is on: the memo's font colour, a pressed slot's grey caption.
        MemoPage::set_font_chooser([](QWidget*) { return MemoFontChoice{QFont(u("黑体")), QColor(0, 0, 255)}; });
        click("D按钮_设置字体");
        // Taken out right after use, since cleanup() in this class does not reset the chooser.
        MemoPage::set_font_chooser({});
        auto* slot = unit<QPushButton>("肖01");
        QTest::mouseClick(slot, Qt::LeftButton);
        QVERIFY(slot->isChecked());
        auto* memo = unit<QPlainTextEdit>("D编辑框");
        // Starting from blue, the clicks lead to style 0, then 3, and then, as the ticked box
        // moves on, to 0 again. That covers taking a skin off, putting one on and taking it off
        // once more.
        for (const char* box : {"F选择框_标准风格", "F选择框_银色风格", "F选择框_银色风格"}) {
            click(box);
            // Qt may put off restyling a widget until it is needed; this forces it, so the palette
            // read below is the current one.
            memo->ensurePolished();
            slot->ensurePolished();
            QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 255));
            QCOMPARE(slot->palette().color(QPalette::ButtonText), QColor(128, 128, 128));
        }
        QCOMPARE(window_style(*window_), 0);
    }

    void always_on_top_box_applies_at_once()
    {
        open_window();
        QVERIFY(!window_->always_on_top());
        click("F选择框_窗口置顶"); // the default tick goes off
        QVERIFY(!window_->always_on_top());
        click("F选择框_窗口置顶");
        QVERIFY(window_->always_on_top());
        // The Qt window flag is checked beside the window's own answer, so the two cannot drift
        // apart.
        QVERIFY(window_->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(read_setting(SettingKey::AlwaysOnTop), g("真"));
    }

    void arrangement_boxes_arrange_the_board()
    {
        open_window();
        click("F选择框_挑码面版排列1生肖");
        // 肖02 and 肖12 trade places between the arrangements: 肖02 is at 62 by numbers and at 482
        // here, 肖12 the reverse.
        QCOMPARE(unit<QPushButton>("肖02")->x(), 482);
        QVERIFY(!ticked("F选择框_挑码面版排列2号码"));
        click("F选择框_挑码面版排列2号码");
        QCOMPARE(unit<QPushButton>("肖02")->x(), 62);
        QVERIFY(!ticked("F选择框_挑码面版排列1生肖"));
    }

    void version_line()
    {
        open_window();
        auto* group = unit<QGroupBox>("F分组框1");
        bool found = false;
        // The version label is looked up by its text among all labels of the group.
        for (auto* label : group->findChildren<QLabel*>())
            found = found || label->text() == u("软件版本：2020 build 20200125");
        QVERIFY(found);
    }
};

QTEST_MAIN(SettingsPageTest)
#include "settings_page_test.moc"
