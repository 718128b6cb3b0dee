// The window frame: page buttons, page label, help page, minimise.
#include "core/common/encoding.h"
#include "core/common/ini_file.h"
#include "core/common/site_settings.h"
#include "support/vendor_site.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/common/picture_button.h"
#include "ui/common/web_view_unit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString base(const VendorSite& site) { return QString::fromStdString(site.base()); }

QString u(const char* s) { return QString::fromUtf8(s); }

// In tab order: entry k belongs to tab k, while the number in the name is k + 1.
const char* const kNavButtons[9] = {"图形按钮1_首页",   "图形按钮2_统计器", "图形按钮3_分析预测",
                                    "图形按钮4_开奖直播", "图形按钮5_备忘录", "图形按钮6_开奖记录",
                                    "图形按钮7_号码属性", "图形按钮8_软件设置", "图形按钮9_帮助"};

// Index of a widget among its siblings: the last one is on top.
int z_order(QWidget* w) { return int(w->parentWidget()->children().indexOf(w)); }

} // namespace

// Each slot gets a new program directory from init, and cleanup drops it even after a failed
// check, so settings and page markers don't carry over. Slots open the window themselves, which
// lets them write the site settings first.
class FrameTest : public WindowTest {
    Q_OBJECT

    void set_site(const QString& connectivity, const QString& vendor)
    {
        const std::string ini = pikora::settings_file(), section = gbk::from_utf8("站点设置");
        QVERIFY(pikora::ini::write(ini, section, gbk::from_utf8("联网测试网址"), connectivity.toStdString()));
        QVERIFY(pikora::ini::write(ini, section, gbk::from_utf8("网址"), vendor.toStdString()));
    }
    void click(const char* name) { QTest::mouseClick(unit<PictureButton>(name), Qt::LeftButton); }

private slots:
    void init()
    {
        new_program_dir();
    }
    void cleanup()
    {
        close_all();
    }

    void window_opens_with_its_frame()
    {
        open_window();
        QCOMPARE(window_->windowTitle(), u("Pikora2020"));
        QCOMPARE(window_->size(), QSize(1024, 768));
        auto* tabs = unit<QTabWidget>("AAAAA高级选择夹");
        // Ten tabs for nine page buttons: the update tab at index 9 has no entry in kNavButtons.
        QCOMPARE(tabs->count(), 10);
        QCOMPARE(tabs->geometry(), QRect(30, 94, 964, 644));
        QVERIFY(tabs->tabBar()->isHidden());
        QCOMPARE(tabs->tabText(9), u("更新"));
        for (int k = 0; k < 9; ++k) {
            // Buttons 48 wide in steps of 50, so the ninth starts at 446.
            auto* b = unit<PictureButton>(kNavButtons[k]);
            QCOMPARE(b->geometry(), QRect(46 + 50 * k, 34, 48, 48));
            QCOMPARE(b->pressed_look(), k == 0);
        }
        QCOMPARE(unit<QLabel>("AA标签")->text(), u("首页"));
        QCOMPARE(unit<PictureButton>("图形按钮_关闭")->geometry(), QRect(978, 1, 45, 24));
        QCOMPARE(tabs->currentIndex(), 0);
        // A first start writes the default settings and still goes on to the
        // memo and the home page's view, which is pointed at the vendor page.
        QVERIFY(pikora::file_exists(pikora::settings_file()));
        // The fixture switched on recording mode before the window was built; comparing the whole
        // list also rules out a second navigation.
        QCOMPARE(unit<WebViewUnit>("A超文本浏览框")->navigations(),
                 QStringList{u("http://pikora.example.com/soft/soft.htm")});
    }

    void page_buttons_switch_pages()
    {
        // The focus checks below need a window on screen, since focusWidget is null while no
        // window of the program has the focus.
        QVERIFY(open_window_shown());
        auto* tabs = unit<QTabWidget>("AAAAA高级选择夹");
        // Here k is the page number from the button's name, one more than the tab index. Page 7
        // comes twice in a row to show that clicking the open page leaves it open and its button
        // pressed.
        const struct {
            int k;
            const char* focus; // nullptr: the page moves no focus
        } cases[] = {{8, "F分组框1"}, {2, "T编辑框_统计内容框"}, {5, "D编辑框"}, {1, "H01"},
                     {7, nullptr},    {7, nullptr},          {1, "H01"}};
        for (const auto& c : cases) {
            click(kNavButtons[c.k - 1]);
            QCOMPARE(tabs->currentIndex(), c.k - 1);
            for (int i = 0; i < 9; ++i)
                QCOMPARE(unit<PictureButton>(kNavButtons[i])->pressed_look(), i == c.k - 1);
            // Pages without a focus unit leave the focus to the toolkit.
            if (c.focus) {
                QWidget* target = window_->findChild<QWidget*>(u(c.focus));
                QVERIFY2(target, c.focus);
                // Focus may arrive only after further events, hence the retry.
                QTRY_COMPARE(QApplication::focusWidget(), target);
            }
        }
    }

    void pointing_at_a_button_names_its_page_until_the_next_tick()
    {
        open_window();
        window_->show();
        auto* label = unit<QLabel>("AA标签");
        auto* tick = unit<QTimer>("A时钟1");
        tick->stop(); // hold the tick so the hover can be seen
        QTest::mouseMove(unit<PictureButton>("图形按钮6_开奖记录"), QPoint(20, 20));
        QTest::mouseMove(unit<PictureButton>("图形按钮6_开奖记录"), QPoint(22, 21));
        QCOMPARE(label->text(), u("开奖记录"));
        // The label sits right under the sixth button: 46 + 50 * 5 = 296 across, 34 + 48 = 82
        // down.
        QCOMPARE(label->geometry(), QRect(296, 82, 48, 14));
        tick->start(100);
        // The tick must bring the label back to the current page, whose button starts at 46; a
        // second leaves room for several ticks of 100 ms.
        QTRY_COMPARE_WITH_TIMEOUT(label->x(), 46, 1000);
        QCOMPARE(label->text(), u("首页"));
        QCOMPARE(label->size(), QSize(48, 14));
    }

    void help_page_online_loads_once()
    {
        VendorSite site;
        // One answer for both the connectivity address and the vendor's pages.
        site.set_body("*", "ok");
        set_site(base(site) + u("/generate_204"), base(site));
        open_window();
        auto* view = unit<WebViewUnit>("I超文本浏览框_帮助");
        auto* text = unit<QPlainTextEdit>("I编辑框_帮助");
        click("图形按钮9_帮助");
        QTRY_VERIFY(z_order(view) > z_order(text));
        click("图形按钮9_帮助");
        QTRY_COMPARE(site.request_count("/generate_204"), 2u); // the test runs on every click
        // The count only proves that the site was asked again; the wait gives an unwanted second
        // navigation time to show up in the list.
        QTest::qWait(50);
        QCOMPARE(view->navigations(), QStringList{base(site) + u("/soft/help.html#pkrz")});
        QCOMPARE(pikora::program_variables().OpenedPageMarkers, gbk::from_utf8("帮助=开 "));
        QVERIFY(z_order(view) > z_order(text));
    }

    void help_page_offline_shows_the_fixed_text_then_loads_when_online()
    {
        VendorSite site;
        site.set_body("*", "ok");
        // Only the connectivity address is dead, the vendor site answers: the page must go by the
        // connectivity test alone.
        set_site(QString::fromStdString(VendorSite::closed_address()), base(site));
        open_window();
        auto* view = unit<WebViewUnit>("I超文本浏览框_帮助");
        auto* text = unit<QPlainTextEdit>("I编辑框_帮助");
        // Put at the bottom first, so that finding it on top proves the click raised it.
        text->lower();
        click("图形按钮9_帮助");
        QTRY_VERIFY(z_order(text) > z_order(view));
        QVERIFY(view->navigations().isEmpty());
        QVERIFY(pikora::program_variables().OpenedPageMarkers.empty());
        const QString help = text->toPlainText();
        for (const char* heading : {"★★★★★ 软件简介 ★★★★★", "★★★★★ 软件声明 ★★★★★", "★★★★★ 使用帮助 ★★★★★",
                                    "★★★★★ 更新记录 ★★★★★"})
            QVERIFY2(help.contains(u(heading)), heading);
        // Measured in GBK, where a Chinese character takes two bytes, not the three of UTF-8. The
        // range leaves room for small edits but catches a text cut short or doubled.
        const auto gbk_size = gbk::from_utf8(help.toStdString()).size();
        QVERIFY2(gbk_size > 9000 && gbk_size < 10600, std::to_string(gbk_size).c_str());

        // Changed while the window is open, so the next click has to read the settings afresh. The
        // offline click left no page marker, and the page is therefore still loaded now.
        set_site(base(site) + u("/"), base(site));
        click("图形按钮9_帮助");
        QTRY_VERIFY(z_order(view) > z_order(text));
        QCOMPARE(view->navigations().size(), 1);
    }

    void minimise_button_minimises()
    {
        open_window();
        window_->show();
        click("图形按钮_最小化");
        // Tested as a bit, because the state can hold other flags beside it.
        QVERIFY(window_->windowState() & Qt::WindowMinimized);
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
