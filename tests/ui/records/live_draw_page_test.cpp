// The live-draw page through the real window: its units and their stacking,
// the first visit, the three states and the saved addresses.
#include "core/app/program_variables.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/settings_store.h"
#include "support/window_test.h"
#include "support/write_fault.h"
#include "ui/app/main_window.h"
#include "ui/common/picture_button.h"
#include "ui/common/web_view_unit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// GBK bytes for the comparisons with the opened-page markers and the settings file, which are read
// here as raw text.
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// Runs parallel to kAddresses: the address at index i is loaded into the live view at index i when
// live mode starts.
const char* const kLiveViews[3] = {"B超文本浏览框1", "B超文本浏览框2", "B超文本浏览框3"};
// This order fixes the positions in the result of enabled_buttons(): start, stop, set addresses.
// {false, true, false} therefore means that only stopping is possible.
const char* const kPageButtons[3] = {"B按钮_现场直播", "B按钮_停止直播", "B按钮_设置开奖网址"};
const char* const kAddresses[3] = {"B编辑框_开奖网址1", "B编辑框_开奖网址2", "B编辑框_开奖网址3"};

// Index among the siblings: a later one lies on top.
int z_order(QWidget* w) { return int(w->parentWidget()->children().indexOf(w)); }

} // namespace

// Checks the page's states through two lists, the views that are shown and the buttons that are
// enabled. At rest all are true; live mode hides view 4 and leaves only the stop button; the open
// address box hides the four views and disables the three buttons. Closing the box gives a further
// state, with view 4 alone shown.
class LiveDrawPageTest : public WindowTest {
    Q_OBJECT

    void click(const char* name) { QTest::mouseClick(unit<PictureButton>(name), Qt::LeftButton); }
    WebViewUnit* view(const char* name) { return unit<WebViewUnit>(name); }
    QGroupBox* box() { return unit<QGroupBox>("B分组框"); }
    void type_address(int i, const char* text)
    {
        // The box is cleared first because the keys would otherwise add to the old address. An
        // empty text types nothing and so leaves the box empty.
        auto* edit = unit<QLineEdit>(kAddresses[i]);
        edit->clear();
        QTest::keyClicks(edit, u(text));
    }
    // The page buttons that take a click, in table order.
    std::vector<bool> enabled_buttons()
    {
        std::vector<bool> e;
        for (const char* b : kPageButtons)
            e.push_back(unit<PictureButton>(b)->isEnabled());
        return e;
    }
    // Asks for the unit's own hide state. A view that is covered by another, or lies on a page not
    // in front, still counts as shown.
    bool shown(const char* name) { return !unit<QWidget>(name)->isHidden(); }
    std::vector<bool> shown_views()
    {
        return {shown("B超文本浏览框1"), shown("B超文本浏览框2"), shown("B超文本浏览框3"), shown("B超文本浏览框4")};
    }

private slots:
    void init() { new_program_dir(); }
    void cleanup() { close_all(); }

    void units_stand_at_their_places_and_in_their_order()
    {
        open_window();
        // The three live views are 130 high with gaps of 3, so they run from 16 to 412. View 4
        // starts at the same corner and is 397 high, reaching 413, and thus covers all three.
        const struct {
            const char* name;
            QRect geometry;
        } places[] = {
            {"B超文本浏览框4", QRect(16, 16, 680, 397)},  {"B超文本浏览框1", QRect(16, 16, 680, 130)},
            {"B超文本浏览框2", QRect(16, 149, 680, 130)}, {"B超文本浏览框3", QRect(16, 282, 680, 130)},
            {"B超文本浏览框", QRect(16, 429, 930, 200)},  {"B按钮_现场直播", QRect(730, 95, 200, 56)},
            {"B按钮_停止直播", QRect(730, 186, 200, 56)}, {"B按钮_设置开奖网址", QRect(730, 277, 200, 56)},
            {"B分组框", QRect(16, 11, 680, 402)},         {"B编辑框_开奖网址1", QRect(24, 66, 632, 32)},
            {"B编辑框_开奖网址2", QRect(24, 139, 632, 32)}, {"B编辑框_开奖网址3", QRect(24, 212, 632, 32)},
            {"B按钮_保存", QRect(100, 331, 200, 40)},     {"B按钮_关闭", QRect(380, 331, 200, 40)},
            {"B标签_设置开奖网址提示", QRect(160, 264, 360, 50)},
        };
        for (const auto& p : places)
            QCOMPARE(unit<QWidget>(p.name)->geometry(), p.geometry);
        // At rest the four views are all shown, so the stacking alone decides that view 4 is what
        // can be seen.
        for (const char* live : kLiveViews)
            QVERIFY(z_order(view("B超文本浏览框4")) > z_order(view(live)));
        QVERIFY(z_order(box()) > z_order(view("B超文本浏览框4")));
        QCOMPARE(box()->title(), u("设置开奖网址"));
        QVERIFY(box()->isHidden());
        QVERIFY(unit<QLabel>("B标签_设置开奖网址提示")->isHidden());
        QVERIFY(!unit<QTimer>("B时钟")->isActive());
        QCOMPARE(shown_views(), (std::vector<bool>{true, true, true, true}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{true, true, true}));
    }

    void first_visit_loads_the_vendor_pages_once()
    {
        open_window();
        click("图形按钮4_开奖直播");
        QCOMPARE(window_->tabs()->currentIndex(), int(kPageLiveDraw));
        QVERIFY(window_->nav_button(4)->pressed_look());
        const QStringList home{u("http://pikora.example.com/#Pikorax")};
        const QStringList partners{u("http://pikora.example.com/soft/HeZuoHuoBan.htm#Pikorax")};
        QCOMPARE(view("B超文本浏览框4")->navigations(), home);
        QCOMPARE(view("B超文本浏览框")->navigations(), partners);
        // The live views must stay untouched by the first visit; they get an address when live
        // mode starts.
        for (const char* live : kLiveViews)
            QVERIFY(view(live)->navigations().isEmpty());
        QCOMPARE(gbk::count(pikora::program_variables().OpenedPageMarkers, g("开奖直播=开 ")), 1);

        // Leaving the page and coming back must neither load again nor add a second marker, so the
        // same lists and the same count are expected.
        click("图形按钮1_首页");
        click("图形按钮4_开奖直播");
        QCOMPARE(view("B超文本浏览框4")->navigations(), home);
        QCOMPARE(view("B超文本浏览框")->navigations(), partners);
        QCOMPARE(gbk::count(pikora::program_variables().OpenedPageMarkers, g("开奖直播=开 ")), 1);
    }

    void live_mode_shows_the_boxes_addresses_and_stops()
    {
        open_window();
        click("图形按钮4_开奖直播");
        // The second address is left empty on purpose, to show that live mode hands it on
        // unchanged and does not skip the view.
        type_address(0, "http://127.0.0.1:9/live1");
        type_address(2, "http://127.0.0.1:9/live3");

        click("B按钮_现场直播");
        // Hiding view 4 is what brings the three live views into sight; they were shown beneath it
        // all along.
        QCOMPARE(shown_views(), (std::vector<bool>{true, true, true, false}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{false, true, false}));
        QCOMPARE(view("B超文本浏览框1")->navigations().last(), u("http://127.0.0.1:9/live1"));
        QCOMPARE(view("B超文本浏览框2")->navigations().last(), QString()); // the empty address as it is
        QCOMPARE(view("B超文本浏览框3")->navigations().last(), u("http://127.0.0.1:9/live3"));
        // Disabled buttons take no click.
        click("B按钮_设置开奖网址");
        QVERIFY(box()->isHidden());

        click("B按钮_停止直播");
        QCOMPARE(shown_views(), (std::vector<bool>{true, true, true, true}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{true, true, true}));
        // Stopping sends the live views to the home page, which takes the place of the draw that
        // was running. Covering them with view 4 would not end it.
        for (const char* live : kLiveViews)
            QCOMPARE(view(live)->navigations().last(), u("http://pikora.example.com/#Pikorax"));
        QVERIFY(!shown("B分组框"));
    }

    void address_box_saves_under_its_section()
    {
        open_window();
        click("图形按钮4_开奖直播");
        click("B按钮_设置开奖网址");
        QVERIFY(shown("B分组框"));
        QCOMPARE(shown_views(), (std::vector<bool>{false, false, false, false}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{false, false, false}));
        // The highest index among the siblings: opening the box lifts it above everything else on
        // the page.
        QCOMPARE(z_order(box()), int(box()->parentWidget()->children().size()) - 1);

        type_address(0, "http://127.0.0.1/a");
        type_address(1, "");
        type_address(2, "http://127.0.0.1/c");
        click("B按钮_保存");
        auto* notice = unit<QLabel>("B标签_设置开奖网址提示");
        QCOMPARE(notice->text(), u("保存成功！＾_＾"));
        QVERIFY(!notice->isHidden());
        QCOMPARE(unit<QTimer>("B时钟")->interval(), 5000);
        QVERIFY(unit<QTimer>("B时钟")->isActive());
        // Read back through the settings store, to prove that the three boxes land under their own
        // keys, with the empty one kept as an empty text.
        QCOMPARE(pikora::read_setting(pikora::SettingKey::LiveUrl1), std::string("http://127.0.0.1/a"));
        QCOMPARE(pikora::read_setting(pikora::SettingKey::LiveUrl2), std::string());
        QCOMPARE(pikora::read_setting(pikora::SettingKey::LiveUrl3), std::string("http://127.0.0.1/c"));
        const std::string ini = pikora::read_file(pikora::settings_file()).value_or("");
        QVERIFY(gbk::contains(ini, g("[开奖网址]")));
        // Saving keeps the box open and the page buttons disabled.
        QCOMPARE(shown_views(), (std::vector<bool>{false, false, false, false}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{false, false, false}));

        // Edited after the save and closed unsaved: the next live mode uses it,
        // the file keeps the saved one.
        type_address(1, "http://127.0.0.1/b");
        click("B按钮_关闭");
        QVERIFY(!shown("B分组框"));
        // Index 0 puts the closed box beneath all its siblings, where it started out above view 4.
        QCOMPARE(z_order(box()), 0);
        // Closing brings back view 4 alone. The live views stay hidden until live mode shows them,
        // unlike after a stop, when all four are shown.
        QCOMPARE(shown_views(), (std::vector<bool>{false, false, false, true}));
        QCOMPARE(enabled_buttons(), (std::vector<bool>{true, true, true}));
        click("B按钮_现场直播");
        QCOMPARE(shown_views(), (std::vector<bool>{true, true, true, false}));
        // Live mode reads the edit boxes, not the settings: the view gets the unsaved address
        // while the stored one is still empty.
        QCOMPARE(view("B超文本浏览框2")->navigations().last(), u("http://127.0.0.1/b"));
        QCOMPARE(pikora::read_setting(pikora::SettingKey::LiveUrl2), std::string());

        // Only the saved addresses come back at the next start.
        window_.reset();
        // The new window finds the same program directory, since new_program_dir() runs once per
        // test, so it starts from what the first window saved.
        open_window();
        QCOMPARE(unit<QLineEdit>(kAddresses[0])->text(), u("http://127.0.0.1/a"));
        QCOMPARE(unit<QLineEdit>(kAddresses[1])->text(), QString());
        QCOMPARE(unit<QLineEdit>(kAddresses[2])->text(), u("http://127.0.0.1/c"));
    }

    void a_failed_save_says_so()
    {
        open_window();
        click("B按钮_设置开奖网址");
        type_address(0, "http://127.0.0.1/a");
        {
            // Writing fails only while this object lives. The inner braces end that before the
            // checks.
            ScopedWriteFailure no_room;
            click("B按钮_保存");
        }
        QCOMPARE(unit<QLabel>("B标签_设置开奖网址提示")->text(), u("保存失败！@_@ 请检查软件目录是否可写。"));
        QCOMPARE(pikora::read_setting(pikora::SettingKey::LiveUrl1), std::string());
        // Disabled page buttons show that the address box is still open after the failure, so the
        // typed address can be saved again.
        QCOMPARE(enabled_buttons(), (std::vector<bool>{false, false, false}));
    }
};

// Provides main() with a QApplication; the moc file below has to follow the class it was made
// from.
QTEST_MAIN(LiveDrawPageTest)
#include "live_draw_page_test.moc"
