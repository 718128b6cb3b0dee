// The balloon tips on the units of the real window.
#include "core/board/balloon_tips.h"
#include "core/board/category_table.h"
#include "core/common/encoding.h"
#include "core/stats/category_words.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/common/qt_text.h"

#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Compares the balloon tips that the main window's units carry with the tip tables in the core,
// and checks that a help event really shows one. A table's unit name is GBK and is turned into Qt
// text to find the widget; the widget's tip is turned back to GBK for the comparison. Each test
// opens its own window on the program directory that init() makes, and cleanup() closes it.
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

} // namespace

class BalloonTipsTest : public WindowTest {
    Q_OBJECT

    QWidget* by_gbk_name(const std::string& name) { return window_->findChild<QWidget*>(qt_text(name)); }
    std::string tip_of(const char* name) { return gbk_text(unit<QWidget>(name)->toolTip()); }

private slots:
    void init() { new_program_dir(); }
    void cleanup() { close_all(); }

    void every_listed_unit_carries_its_text()
    {
        open_window();
        for (const auto* list : {&pikora::home_tips(), &pikora::statistics_tips(), &pikora::settings_tips(),
                                 &pikora::records_tips()})
            for (const pikora::BalloonTip& tip : *list) {
                QWidget* w = by_gbk_name(tip.unit);
                // QVERIFY2 leaves the test on failure, so a unit name that finds no widget is
                // reported by name before w is dereferenced below.
                QVERIFY2(w, gbk::to_utf8(tip.unit).c_str());
                QCOMPARE(QByteArray::fromStdString(gbk_text(w->toolTip())), QByteArray::fromStdString(tip.html));
                // Qt guesses the format of a tip from its text; if the guess were plain, the tags
                // would appear as letters.
                QVERIFY(Qt::mightBeRichText(w->toolTip()));
                QVERIFY(w->accessibleDescription().isEmpty());
            }
        // Every box of the home page and every word button of the statistics page is listed.
        for (const pikora::CategoryGroup& group : pikora::category_table())
            for (const pikora::CategoryBox& b : group.boxes)
                QVERIFY(!by_gbk_name(g("A选择框_") + b.key)->toolTip().isEmpty());
        for (const pikora::CategoryWord& w : pikora::category_words()) {
            // The three colour words have buttons named with a further 波: the word 红 is looked up
            // as T按钮_红波, while 金 is looked up as T按钮_金.
            const bool wave = w.text == g("红") || w.text == g("蓝") || w.text == g("绿");
            QVERIFY(!by_gbk_name(g("T按钮_") + w.text + (wave ? g("波") : ""))->toolTip().isEmpty());
        }
    }

    void worked_tips_and_units_without_one()
    {
        open_window();
        QCOMPARE(QByteArray::fromStdString(tip_of("A选择框_尾0")),
                 QByteArray::fromStdString(g("<font color=#0000FF>0尾：10 20 30 40     (4码)</font><br><hr color=red><br>") +
                                           pikora::tip_footer()));
        QCOMPARE(tip_of("A选择框_金号"), tip_of("T按钮_金"));
        QVERIFY(tip_of("A选择框_合13").starts_with(g("<font color=#0000FF>13合：49             (1码)</font>")));
        QVERIFY(tip_of("A选择框_合1").starts_with(g("<font color=#0000FF>01合：01 10           (2码)</font>")));
        QVERIFY(tip_of("A选择框_0头双").starts_with(g("<font color=#0000FF>0头双：02 04 06 08     (4码)</font>")));
        QVERIFY(unit<QWidget>("A选择框_累计")->toolTip().isEmpty());
        QVERIFY(unit<QWidget>("T按钮_段")->toolTip().isEmpty());
        for (int n = 1; n <= 49; ++n)
            QVERIFY(unit<QWidget>(("T按钮" + std::to_string(n)).c_str())->toolTip().isEmpty());
    }

    void resting_on_a_box_shows_its_tip()
    {
        QVERIFY(open_window_shown());
        QWidget* box = unit<QWidget>("A选择框_大尾");
        const QPoint at = box->rect().center();
        // A help event carries both a local and a global position. It is sent straight to the box,
        // so no real pointer has to rest there.
        QHelpEvent rest(QEvent::ToolTip, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), box->toolTip());
        // The tip label belongs to the whole application, not to this box, so it is hidden before
        // the test ends.
        QToolTip::hideText();
    }
};

QTEST_MAIN(BalloonTipsTest)
#include "balloon_tips_test.moc"
