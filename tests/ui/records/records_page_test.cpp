// The draw-records page through the real window against a local vendor
// site: download, store, backup and restore, the grid and its style, the
// query and its feed into the statistics.
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/settings_store.h"
#include "core/records/records_file.h"
#include "support/synthetic_draws.h"
#include "support/vendor_site.h"
#include "support/window_test.h"
#include "support/write_fault.h"
#include "ui/app/main_window.h"
#include "ui/common/colour_picker.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/spin_edit.h"
#include "ui/records/draw_records_page.h"
#include "ui/records/record_grid.h"
#include "ui/stats/stats_page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using pikora::SettingKey;

QString u(const char* s) { return QString::fromUtf8(s); }
// GBK bytes, the encoding in which the record lines, the query texts and the cells are compared
// here.
std::string g(const char* s) { return gbk::from_utf8(s); }

// Gives the list the enciphered form in which the site serves it. The records file is compared
// with the same bytes, as an update stores the body without rewriting it.
std::string body_of(const pikora::DrawRecordLines& lines) { return synthetic::encipher(synthetic::text_of(lines)); }

std::string contents(const std::string& path) { return pikora::read_file(path).value_or("<none>"); }

// A made-up line with the given numbers.
std::string draw(const char* key, const char* date, const char* regulars, const char* special, const char* animal)
{
    // The fields are parted by single spaces, and the regular numbers bring their own. With a
    // seven-digit key and an eight-digit date the first regular number starts at offset 17 (7 + 1
    // + 8 + 1).
    return std::string(key) + " " + date + " " + regulars + " " + special + " " + g(animal) + " synthetic " + g("土");
}

// Made-up draws around the worked cases of the grid and the query.
pikora::DrawRecordLines worked_lines()
{
    // The trailing numbers are the grid rows as well as the line numbers. The tests lean on the
    // gaps: row 4 leaves 2014019 without a next draw, 2014150 is followed by a new year, and
    // 2014150 carries a date in 2015.
    return {
        draw("2014017", "20140212", "45 07 12 33 01 28", "49", "狗"), // 1
        draw("2014018", "20140214", "02 03 04 05 09 10", "24", "龙"), // 2
        draw("2014019", "20140216", "06 13 14 15 16 17", "08", "鼠"), // 3
        "",                                                            // 4: an empty line
        draw("2014150", "20150103", "21 13 14 15 16 17", "08", "猪"), // 5
        draw("2015001", "20150108", "06 13 14 15 16 17", "30", "牛"), // 6
        draw("2015018", "20150210", "23 13 14 15 16 17", "08", "马"), // 7
        draw("2015019", "20150212", "24 13 14 15 16 17", "25", "羊"), // 8
        draw("2016018", "20160108", "26 13 14 15 16 17", "00", "猴"), // 9: no ball
    };
}

// Records the window states the window passes through.
class StateLog : public QObject {
public:
    std::vector<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The event arrives after the change, so windowState() already gives the new state. The
        // cast holds because the filter is installed on the window alone.
        if (e->type() == QEvent::WindowStateChange)
            states.push_back(static_cast<QWidget*>(watched)->windowState());
        // False lets the event go on to the window; the log only watches.
        return false;
    }
};

} // namespace

// Most tests serve or store an enciphered list, open the page and read the cells through the
// model. A row count includes the title row 0, so n lines give n + 1 rows. Work that runs on after
// a click is awaited through the page's signals, never by a fixed pause.
class RecordsPageTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<VendorSite> site_;
    VendorSite& new_site()
    {
        // Held by the test object and not by the test function, so the site is still there when
        // cleanup() closes the window.
        site_ = std::make_unique<VendorSite>();
        return *site_;
    }

    DrawRecordsPage* page() { return window_->findChild<DrawRecordsPage*>(); }
    QTableView* grid() { return unit<QTableView>("G高级表格"); }
    QTableView* query_grid() { return unit<QTableView>("G高级表格_查询"); }
    QLabel* notice() { return unit<QLabel>("G标签_开奖记录提示"); }
    QTimer* clock() { return unit<QTimer>("G时钟1"); }
    QPushButton* button(const char* name) { return unit<QPushButton>(name); }
    QCheckBox* box(const char* name) { return unit<QCheckBox>(name); }
    QPlainTextEdit* stat_input() { return unit<QPlainTextEdit>("T编辑框_统计内容框"); }

    static QVariant data(QTableView* v, int row, int column, int role = Qt::DisplayRole)
    {
        return v->model()->data(v->model()->index(row, column), role);
    }
    static std::string text(QTableView* v, int row, int column) { return gbk_text(data(v, row, column).toString()); }
    static QColor background(QTableView* v, int row, int column)
    {
        return data(v, row, column, Qt::BackgroundRole).value<QColor>();
    }
    static qint64 picture_key(QTableView* v, int row)
    {
        // Copies of one QPixmap share their cache key. Equal keys therefore prove that a picture
        // was reused, which comparing the pixels could not.
        return data(v, row, 5, Qt::DecorationRole).value<QPixmap>().cacheKey();
    }
    static int rows(QTableView* v) { return v->model()->rowCount(); }

    void set_site(const std::string& connectivity, const std::string& vendor)
    {
        // These addresses decide the two steps of an update: the first is asked whether there is a
        // connection, the second supplies the list. A test can close one and leave the other open.
        QVERIFY(pikora::write_setting(SettingKey::SiteConnectivityUrl, connectivity));
        QVERIFY(pikora::write_setting(SettingKey::SiteAddress, vendor));
    }
    void serve(VendorSite& site, const std::string& list, int status = 200)
    {
        // Answers the connectivity check, which set_site() usually points at the root of the same
        // site.
        site.set_body("/", "ok");
        site.set_body("/soft/kaijiangjilu.txt", list, status);
    }
    void open_records_page() { QTest::mouseClick(unit<PictureButton>("图形按钮6_开奖记录"), Qt::LeftButton); }
    // Clicks 更新数据 and waits for the update's last step.
    void update_and_wait()
    {
        // The spy has to exist before the click, or a signal sent early would be missed.
        QSignalSpy done(page(), &DrawRecordsPage::update_finished);
        QTest::mouseClick(button("G按钮_更新数据"), Qt::LeftButton);
        QVERIFY(!button("G按钮_更新数据")->isEnabled());
        QVERIFY(!button("G按钮_恢复")->isEnabled());
        // wait() keeps the event loop running, which the download needs in order to go on, and
        // gives up after 30 seconds.
        QVERIFY(done.wait(30000));
        QVERIFY(button("G按钮_更新数据")->isEnabled());
        QVERIFY(button("G按钮_恢复")->isEnabled());
    }
    void expect_notice(const char* utf8, int ms = 5000)
    {
        // The second half decides when the window is not on screen: nothing is visible then, but a
        // notice that was put up is not hidden.
        QVERIFY(notice()->isVisible() || !notice()->isHidden());
        QCOMPARE(notice()->text(), u(utf8));
        QVERIFY(clock()->isActive());
        QCOMPARE(clock()->interval(), ms);
    }
    void query(const std::string& q)
    {
        unit<QLineEdit>("G编辑框_数据")->setText(qt_text(q));
        QTest::mouseClick(button("G按钮_查询"), Qt::LeftButton);
    }
    std::vector<std::string> query_keys()
    {
        std::vector<std::string> out;
        // Starts at 1 to leave out the title row, so a query without matches gives an empty list.
        for (int r = 1; r < rows(query_grid()); ++r)
            out.push_back(text(query_grid(), r, 1));
        return out;
    }
    // The grid the player sees: the later sibling covers the other.
    bool query_grid_on_top()
    {
        // Both grids lie in the same place, and the notice must lie above whichever is in front.
        // The order wanted is main grid, query grid, notice.
        const QObjectList& siblings = grid()->parentWidget()->children();
        return siblings.indexOf(query_grid()) > siblings.indexOf(grid()) &&
               siblings.indexOf(notice()) > siblings.indexOf(query_grid());
    }
    // Stores a list as the records file and opens the page on it.
    void open_on(const pikora::DrawRecordLines& lines, bool details = true)
    {
        // Setting and file must be in place before the window opens: whether the detail columns
        // exist is fixed by the first fill.
        QVERIFY(pikora::write_setting(SettingKey::RecordDetails, details ? g("真") : g("假")));
        QVERIFY(pikora::store_records_body(body_of(lines)));
        open_window();
        open_records_page();
        QCOMPARE(rows(grid()), int(lines.size()) + 1);
    }

private slots:
    void init() { new_program_dir(); }
    // The window and its connections go before the site that answers them.
    void cleanup()
    {
        close_all();
        site_.reset();
    }

    void a_missing_records_file_is_reported_on_every_visit()
    {
        open_window();
        for (int visit = 0; visit < 2; ++visit) {
            // Hidden before each visit, so the second pass proves that the notice is put up anew.
            notice()->hide();
            open_records_page();
            QCOMPARE(window_->tabs()->currentIndex(), 5);
            expect_notice("错误！找不到开奖记录，请更新数据。");
            // Only the title row is there, as no record could be read.
            QCOMPARE(rows(grid()), 1);
        }
        // The tick of G时钟1 hides the notice and stops the clock.
        clock()->start(1);
        QTRY_VERIFY(notice()->isHidden());
        QVERIFY(!clock()->isActive());
        // The interval was 5000 and then 1 for this test, so 0 shows that the tick handler itself
        // reset it.
        QCOMPARE(clock()->interval(), 0);
    }

    void the_first_visit_fills_the_grid_with_its_details()
    {
        QVERIFY(pikora::write_setting(SettingKey::RecordDetails, g("真")));
        QVERIFY(pikora::store_records_body(body_of(worked_lines())));
        QVERIFY(open_window_shown());
        StateLog log;
        // Installed before the visit, because the first fill changes the window state during that
        // click.
        window_->installEventFilter(&log);
        open_records_page();
        expect_notice("导入开奖记录成功！^_^");
        QTableView* v = grid();
        // Nine lines and the title row. The empty line takes a row of its own, which keeps row
        // numbers and line numbers equal.
        QCOMPARE(rows(v), 10);
        QCOMPARE(v->model()->columnCount(), 19);

        // Titles and widths, each column exactly its width.
        QCOMPARE(text(v, 0, 0), g("序号"));
        QCOMPARE(text(v, 0, 18), g("家野"));
        const int widths[19] = {60, 100, 100, 160, 160, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 70, 70};
        for (int c = 0; c < 19; ++c)
            QCOMPARE(v->columnWidth(c), widths[c]);
        // Stretching would widen the last column to fill the view, and the width of 70 would no
        // longer hold.
        QVERIFY(!v->horizontalHeader()->stretchLastSection());
        // The title row stands as the column header, in sight however far the records scroll.
        QVERIFY(v->horizontalHeader()->isVisible());
        // The titles are still row 0 of the model, but the header already displays them, so the
        // row is hidden to avoid showing them twice.
        QVERIFY(v->isRowHidden(0));
        for (int c : {0, 18})
            QCOMPARE(v->model()->headerData(c, Qt::Horizontal).toString(), v->model()->index(0, c).data().toString());

        // Special number 49 with 45 07 12 33 01 28 and 狗.
        QCOMPARE(text(v, 1, 0), std::string("1"));
        QCOMPARE(text(v, 1, 1), std::string("2014017"));
        QCOMPARE(text(v, 1, 2), std::string("20140212"));
        QCOMPARE(text(v, 1, 3), std::string("01 07 12 28 33 45 "));
        // Column 3 holds the regular numbers in rising order with a trailing space; column 4 keeps
        // them as drawn.
        QCOMPARE(text(v, 1, 4), std::string("45 07 12 33 01 28"));
        QCOMPARE(text(v, 1, 6), std::string("\xB9\xB7")); // 狗
        // The sum of all seven numbers: 45 + 7 + 12 + 33 + 1 + 28 = 126, and 126 + 49 = 175.
        QCOMPARE(text(v, 1, 8), std::string("175"));
        // 49 has head 4 and tail 9, and its digits add up to 13. That sum is odd, hence 合单, and
        // counts as big, hence 合大.
        const char* forty_nine[] = {"4头", "9尾", "13合", "单", "大", "绿", "合单", "合大", "大尾", "家畜"};
        // A 0 stands for a cell that must have no background at all. The other values keep blue in
        // the high byte and red in the low one, as colour_of_bgr() takes them.
        const std::uint32_t forty_nine_bg[] = {0, 0, 0, 0xC0C0C0, 0xC0C0C0, 0x80E000, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(text(v, 1, 9 + i), g(forty_nine[i]));
            if (forty_nine_bg[i])
                QCOMPARE(background(v, 1, 9 + i), colour_of_bgr(forty_nine_bg[i]));
            else
                QVERIFY(!data(v, 1, 9 + i, Qt::BackgroundRole).isValid());
        }
        // 24 and 龙.
        QCOMPARE(text(v, 2, 13), g("小"));
        QCOMPARE(background(v, 2, 13), colour_of_bgr(0xECECEC));
        QCOMPARE(text(v, 2, 18), g("野兽"));
        QCOMPARE(background(v, 2, 18), colour_of_bgr(0xECECEC));
        // The empty line's row stays blank, column 0 included.
        for (int c = 0; c < 19; ++c)
            QVERIFY(!data(v, 4, c).isValid());

        // Every picture cell shares the one decoded ball; "00" shows none.
        QCOMPARE(picture_key(v, 1), ball_image_for(49).cacheKey());
        QCOMPARE(picture_key(v, 3), ball_image_for(8).cacheKey());
        QCOMPARE(picture_key(v, 5), ball_image_for(8).cacheKey());
        QVERIFY(!data(v, 9, 5, Qt::DecorationRole).isValid());
        QVERIFY(!data(v, 4, 5, Qt::DecorationRole).isValid());

        // Centred, the newest row current.
        QCOMPARE(data(v, 7, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // The list runs from old to new, so the last of the nine rows is the newest draw.
        QCOMPARE(v->currentIndex().row(), 9);
        QCOMPARE(v->currentIndex().column(), 0);

        // The first fill minimises the window and leaves it normal and centred.
        QVERIFY(!log.states.empty());
        // The first logged state has to be the minimised one; by the end of the click the window
        // is back to normal.
        QVERIFY(log.states.front() & Qt::WindowMinimized);
        QCOMPARE(window_->windowState(), Qt::WindowNoState);
        // Retried, because the window system may report the new position only after some turns of
        // the event loop.
        QTRY_COMPARE(window_->frameGeometry().center(), window_->screen()->availableGeometry().center());

        // A later visit does nothing more.
        log.states.clear();
        notice()->hide();
        open_records_page();
        QVERIFY(notice()->isHidden());
        // Other state changes would be accepted on a later visit; only minimising would mean that
        // the grid was filled again.
        for (Qt::WindowStates s : log.states)
            QVERIFY(!(s & Qt::WindowMinimized));
        // The log is a local object and the window lives until cleanup(), so the filter is taken
        // off before the log goes.
        window_->removeEventFilter(&log);
    }

    void without_details_the_detail_columns_stay_empty()
    {
        open_on(worked_lines(), false);
        // Without details the grid ends at column 7, the 土 field, and the eleven columns from 8 on
        // do not exist.
        QCOMPARE(grid()->model()->columnCount(), 8);
        QCOMPARE(text(grid(), 1, 7), g("土"));
        // Ticked later, the box does not refill rows already shown.
        unit<QCheckBox>("F选择框_开奖记录显示详细项目")->click();
        open_records_page();
        QCOMPARE(grid()->model()->columnCount(), 8);
    }

    void updates_store_the_list_and_fill_only_new_rows()
    {
        VendorSite& site = new_site();
        set_site(site.base() + "/", site.base());
        pikora::DrawRecordLines lines = synthetic::lines(3);
        const std::string first = body_of(lines);
        serve(site, first);
        open_window();
        update_and_wait();
        expect_notice("更新开奖记录成功！^_^");
        QCOMPARE(contents(pikora::records_file()), first);
        // There was no records file before this update, so there was nothing to move into a
        // backup.
        QVERIFY(!pikora::file_exists(pikora::records_backup_file()));
        QCOMPARE(rows(grid()), 4);
        QCOMPARE(text(grid(), 3, 1), std::string(pikora::draw_record::key(lines[2])));
        QCOMPARE(site.request_count("/soft/kaijiangjilu.txt"), 1u);

        // The same list again: nothing to show, but the old file became the backup.
        update_and_wait();
        expect_notice("开奖记录是最新的！");
        QCOMPARE(contents(pikora::records_backup_file()), first);

        // One more draw, and another number in a row already shown: only the new row is written.
        const std::string shown = text(grid(), 2, 4);
        // Changes the first regular number of the second draw: offset 17 follows a seven-digit
        // key, a space, an eight-digit date and another space. The key stays the same, so the row
        // counts as already shown.
        lines[1].replace(17, 2, "99");
        lines.push_back(synthetic::lines(4).back());
        const std::string second = body_of(lines);
        serve(site, second);
        update_and_wait();
        expect_notice("更新开奖记录成功！^_^");
        QCOMPARE(contents(pikora::records_file()), second);
        QCOMPARE(contents(pikora::records_backup_file()), first); // a second update leaves the backup
        QCOMPARE(rows(grid()), 5);
        QCOMPARE(text(grid(), 4, 0), std::string("4"));
        // From here the grid and the file differ on purpose: the file holds the 99, the row keeps
        // the number it was filled with.
        QCOMPARE(text(grid(), 2, 4), shown);
        QCOMPARE(page()->draw_record_lines().size(), 4u);

        // A shorter list keeps the rows beyond it (and writes none: its keys are shown).
        serve(site, body_of(synthetic::lines(2)));
        update_and_wait();
        expect_notice("更新开奖记录成功！^_^");
        // The stored list now has two draws, but rows are not taken away, so the four records and
        // the title row remain.
        QCOMPARE(rows(grid()), 5);
        QCOMPARE(text(grid(), 4, 1), std::string(pikora::draw_record::key(lines[3])));
    }

    void the_window_answers_while_the_download_runs()
    {
        VendorSite& site = new_site();
        set_site(site.base() + "/", site.base());
        serve(site, body_of(synthetic::lines(5)));
        // The answer is held back for 800 ms while the timer below is due after 50. It can tick in
        // time only if the event loop runs during the download.
        site.set_delay("/soft/kaijiangjilu.txt", 800);
        open_window();
        QSignalSpy done(page(), &DrawRecordsPage::update_finished);
        QTest::mouseClick(button("G按钮_更新数据"), Qt::LeftButton);
        bool ticked = false;
        QTimer::singleShot(50, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        // The tick came while the update was still open, which is what makes it proof that the
        // window was not blocked.
        QVERIFY(done.isEmpty());
        QVERIFY(!button("G按钮_更新数据")->isEnabled());
        QVERIFY(!button("G按钮_恢复")->isEnabled());
        // A restore cannot start meanwhile.
        QTest::mouseClick(button("G按钮_恢复"), Qt::LeftButton);
        // Without the lock the restore would have run and left a notice, here about the absent
        // backup.
        QVERIFY(notice()->isHidden());
        QVERIFY(done.wait(30000));
        expect_notice("更新开奖记录成功！^_^");
    }

    void failed_downloads_change_nothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fault"); // 0 none, 1 refused, 2 slower than the timeout, 3 offline
        QTest::addColumn<QString>("notice");
        const QString failed = u("读取开奖记录失败！@_@ 请重新更新或检查网络连接！");
        // Needed to encipher a text by hand, since body_of() can only make bodies from a list of
        // lines.
        const std::string key = pikora::default_records_key();
        std::string x1308(1308, 'x');
        // The literal is split after "\0" because the digits that follow would otherwise be read
        // as part of the octal escape. The explicit length of 12 keeps the leading NUL and the
        // line end: 1 + 9 + 2.
        const std::string no_line = pikora::rc4(key, std::string("\0" "2020001 x\r\n", 12));
        QTest::newRow("empty") << QByteArray() << 200 << 0 << failed;
        QTest::newRow("1308 bytes") << QByteArray::fromStdString(x1308) << 200 << 0 << failed;
        // The length is taken up to the first NUL: the tail makes the body longer than 1308 bytes,
        // yet it is refused like the plain one.
        QTest::newRow("1308 bytes then NUL") << QByteArray::fromStdString(x1308 + '\0' + "tail") << 200 << 0 << failed;
        // Counted the same way, a NUL in front gives length 0, so this body is treated as empty.
        QTest::newRow("first byte NUL") << QByteArray::fromStdString(std::string("\0abc", 4)) << 200 << 0 << failed;
        QTest::newRow("no line") << QByteArray::fromStdString(no_line) << 200 << 0 << failed;
        // The list itself is good here, so the status alone must make the update fail.
        QTest::newRow("500") << QByteArray::fromStdString(body_of(synthetic::lines(9))) << 500 << 0 << failed;
        QTest::newRow("refused") << QByteArray() << 200 << 1 << failed;
        QTest::newRow("slow") << QByteArray::fromStdString(body_of(synthetic::lines(9))) << 200 << 2 << failed;
        // The one row with another notice: the connectivity check fails while the vendor's address
        // still answers.
        QTest::newRow("offline") << QByteArray() << 200 << 3 << u("未与互联网连接！@_@ 请检查网络连接！");
    }
    void failed_downloads_change_nothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, fault);
        QFETCH(QString, notice);
        VendorSite& site = new_site();
        const std::string shown = body_of(synthetic::lines(4));
        // Four draws are stored and shown first, so that there is something a failed update could
        // damage.
        open_on(synthetic::lines(4));
        serve(site, body.toStdString(), status);
        // Fault 3 closes the address of the connectivity check and fault 1 that of the list. In
        // the other rows both point at the local site.
        set_site(fault == 3 ? VendorSite::closed_address() : site.base() + "/",
                 fault == 1 ? VendorSite::closed_address() : site.base());
        if (fault == 2) {
            // The answer takes 2000 ms and the page waits 300, so the timeout comes first with a
            // wide margin.
            site.set_delay("/soft/kaijiangjilu.txt", 2000);
            page()->set_download_timeout_ms(300);
        }
        update_and_wait();
        // The fetched text hides the method of the same name, hence this->.
        QCOMPARE(this->notice()->text(), notice);
        // The four places an update can touch are checked: the file, the backup, the grid with 4 +
        // 1 rows, and the list in memory.
        QCOMPARE(contents(pikora::records_file()), shown);
        QVERIFY(!pikora::file_exists(pikora::records_backup_file()));
        QCOMPARE(rows(grid()), 5);
        QCOMPARE(page()->draw_record_lines().size(), 4u);
    }

    void texts_of_1307_and_1309_bytes_are_stored_whole()
    {
        VendorSite& site = new_site();
        set_site(site.base() + "/", site.base());
        open_window();
        // The neighbours of the refused length 1308, one below and one above: the refusal is for
        // that exact length and not for a range.
        for (std::size_t n : {1307u, 1309u}) {
            const std::string body = std::string(n, 'x') + '\0' + "after the NUL";
            serve(site, body);
            update_and_wait();
            QVERIFY(notice()->text() != u("读取开奖记录失败！@_@ 请重新更新或检查网络连接！"));
            // The NUL ends the count but not the text that is stored: the file must also hold the
            // 13 bytes after it.
            QCOMPARE(contents(pikora::records_file()), body);
        }
    }

    void a_failed_write_keeps_the_files_and_the_grid()
    {
        VendorSite& site = new_site();
        const std::string shown = body_of(synthetic::lines(4));
        open_on(synthetic::lines(4));
        set_site(site.base() + "/", site.base());
        serve(site, body_of(synthetic::lines(6)));
        {
            // The object must outlive update_and_wait(), because the save happens inside it, once
            // the download has come in.
            ScopedWriteFailure no_writes;
            update_and_wait();
        }
        expect_notice("保存开奖记录失败！@_@ 请检查软件目录是否可写。");
        QCOMPARE(contents(pikora::records_file()), shown);
        // A failed save must not leave the old file moved away either: it stays in its place and
        // no backup appears.
        QVERIFY(!pikora::file_exists(pikora::records_backup_file()));
        QCOMPARE(rows(grid()), 5);
        QCOMPARE(page()->draw_record_lines().size(), 4u);
    }

    void restore_consumes_the_backup()
    {
        const pikora::DrawRecordLines old_lines = synthetic::lines(6, 7);
        // Stored first, this list becomes the backup when open_on() stores the second one over it.
        // The two stores are what set up the restore.
        QVERIFY(pikora::store_records_body(body_of(old_lines)));
        open_on(synthetic::lines(3));
        QVERIFY(pikora::file_exists(pikora::records_backup_file()));
        QTest::mouseClick(button("G按钮_恢复"), Qt::LeftButton);
        expect_notice("恢复到上一次备份成功！^_^");
        // The backup is moved, not copied: its content is now the records file and the backup is
        // gone.
        QCOMPARE(contents(pikora::records_file()), body_of(old_lines));
        QVERIFY(!pikora::file_exists(pikora::records_backup_file()));
        // Filled afresh from the backup.
        QCOMPARE(rows(grid()), 7);
        QCOMPARE(text(grid(), 6, 1), std::string(pikora::draw_record::key(old_lines[5])));
        QCOMPARE(text(grid(), 0, 1), g("年份/期数"));

        // The first click used up the backup, so the second finds none and must leave file and
        // grid as they are.
        QTest::mouseClick(button("G按钮_恢复"), Qt::LeftButton);
        expect_notice("找不到备份文件！@_@ 恢复失败！");
        QCOMPARE(contents(pikora::records_file()), body_of(old_lines));
        QCOMPARE(rows(grid()), 7);
    }

    void a_failed_restore_leaves_both_files()
    {
        open_on(synthetic::lines(3));
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the restore reads it.
        std::ofstream(pikora::records_backup_file()) << "backup";
        const fs::path records = pikora::records_file();
        fs::remove(records);
        fs::create_directories(records / "inside"); // no file can be renamed over it
        QTest::mouseClick(button("G按钮_恢复"), Qt::LeftButton);
        expect_notice("恢复失败！@_@ 请检查软件目录是否可写。");
        QCOMPARE(contents(pikora::records_backup_file()), std::string("backup"));
        QVERIFY(fs::is_directory(records));
        // The three draws filled at the start are still shown, so the grid is not cleared before
        // the restore has succeeded.
        QCOMPARE(rows(grid()), 4);
    }

    void style_comes_from_the_settings_and_the_spin_wraps()
    {
        // The number keeps red in its low byte: 255 is 0x0000FF and must come out as pure red,
        // QColor(255, 0, 0).
        QVERIFY(pikora::write_setting(SettingKey::RecordFontColour, "255"));
        QVERIFY(pikora::write_setting(SettingKey::RecordFontSize, "12"));
        open_on(synthetic::lines(3));
        auto* spin = unit<SpinEdit>("G编辑框_字体大小");
        auto* picker = unit<ColourPicker>("G颜色选择器");
        for (QTableView* v : {grid(), query_grid()}) {
            QCOMPARE(data(v, 0, 0, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
            QCOMPARE(data(v, 0, 0, Qt::FontRole).value<QFont>().pointSize(), 12);
        }
        QCOMPARE(picker->colour(), QColor(255, 0, 0));
        QCOMPARE(spin->box_text(), u("12"));

        // An empty box counts as 0, so up gives 1. The wrap is at 30 and 8: up from 30 gives 8,
        // down from 8 gives 30.
        const struct {
            const char* from;
            Qt::Key key;
            const char* to;
        } spins[] = {{"", Qt::Key_Up, "1"},   {"9", Qt::Key_Down, "8"}, {"12", Qt::Key_Up, "13"},
                     {"30", Qt::Key_Up, "8"}, {"8", Qt::Key_Down, "30"}};
        for (const auto& s : spins) {
            spin->set_box_text(u(s.from));
            QTest::keyClick(spin, s.key);
            QCOMPARE(spin->box_text(), u(s.to));
            // A spin restyles both grids at once, also the query grid that is not in front.
            for (QTableView* v : {grid(), query_grid()})
                QCOMPARE(data(v, 0, 1, Qt::FontRole).value<QFont>().pointSize(), QString(s.to).toInt());
        }
        QCOMPARE(pikora::read_setting(SettingKey::RecordFontSize), std::string("12")); // spins save nothing

        picker->choose(QColor(0, 0, 255));
        for (QTableView* v : {grid(), query_grid()})
            QCOMPARE(data(v, 0, 2, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
        // Choosing a colour restyles the grids but leaves the stored value alone, as the spins did
        // with the size. Both wait for the save button.
        QCOMPARE(pikora::read_setting(SettingKey::RecordFontColour), std::string("255"));

        QTest::mouseClick(button("G按钮_保存"), Qt::LeftButton);
        expect_notice("设置开奖记录字体颜色、大小成功！");
        // The last spin case ended on 30, and blue is stored with its byte on top, as 0xFF0000.
        QCOMPARE(pikora::read_setting(SettingKey::RecordFontSize), std::string("30"));
        QCOMPARE(pikora::read_setting(SettingKey::RecordFontColour), std::to_string(0xFF0000));
    }

    void a_size_of_zero_or_none_shows_the_window_font_size()
    {
        open_on(synthetic::lines(2));
        const int window_size = window_->font().pointSize();
        // With no size set the box shows 0, and the cells take the window's own size, since 0 is
        // no usable font size.
        QCOMPARE(data(grid(), 1, 1, Qt::FontRole).value<QFont>().pointSize(), window_size);
        QCOMPARE(data(grid(), 1, 1, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
        QCOMPARE(unit<SpinEdit>("G编辑框_字体大小")->box_text(), u("0"));

        // An empty box is saved as it stands and reads back as 0.
        unit<SpinEdit>("G编辑框_字体大小")->set_box_text(QString());
        QTest::mouseClick(button("G按钮_保存"), Qt::LeftButton);
        QCOMPARE(pikora::read_setting(SettingKey::RecordFontSize), std::string());
        // Leaves the query view first, so that the query after it fills its grid under the empty
        // size just saved.
        QTest::mouseClick(button("G按钮_取消查询"), Qt::LeftButton);
        query("08");
        QCOMPARE(data(query_grid(), 0, 0, Qt::FontRole).value<QFont>().pointSize(), window_size);
    }

    void a_failed_style_save_says_so()
    {
        open_on(synthetic::lines(2));
        {
            ScopedWriteFailure no_writes;
            QTest::mouseClick(button("G按钮_保存"), Qt::LeftButton);
        }
        expect_notice("设置开奖记录字体颜色、大小失败！@_@ 请检查软件目录是否可写。");
    }

    void query_texts_by_kind_data()
    {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QStringList>("keys");
        // Two digits ask for the special number, here that of rows 3, 5 and 7. The single digit in
        // the next row matches nothing.
        QTest::newRow("08") << u("08") << QStringList{"2014019", "2014150", "2015018"};
        QTest::newRow("8") << u("8") << QStringList{};
        QTest::newRow("full-width 08") << u("０８") << QStringList{};
        // A small p, one digit for the place and two for the number: p106 asks for 06 as the first
        // number drawn, which rows 3 and 6 have.
        QTest::newRow("p106") << u("p106") << QStringList{"2014019", "2015001"};
        // A draw has six regular numbers, so place 7 finds none.
        QTest::newRow("p706") << u("p706") << QStringList{};
        QTest::newRow("P106") << u("P106") << QStringList{};
        QTest::newRow("p10") << u("p10") << QStringList{};
        // The year comes from the date, not from the key: 2014150 is left out because it was drawn
        // on 20150103.
        QTest::newRow("2014") << u("2014") << QStringList{"2014017", "2014018", "2014019"};
        // Month and day of the date, whatever the year: 20150108 and 20160108.
        QTest::newRow("0108") << u("0108") << QStringList{"2015001", "2016018"};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void query_texts_by_kind()
    {
        QFETCH(QString, q);
        QFETCH(QStringList, keys);
        open_on(worked_lines());
        query(gbk_text(q));
        std::vector<std::string> want;
        for (const QString& k : keys)
            want.push_back(k.toStdString());
        QCOMPARE(query_keys(), want);
        QVERIFY(query_grid_on_top());
        // The notice reports success even when nothing matched, so the number of rows is what
        // tells the two apart.
        expect_notice("查询数据成功！^_^");
        QCOMPARE(text(query_grid(), 0, 1), g("年份/期数"));
        for (int r = 1; r < rows(query_grid()); ++r) {
            // Results are numbered from 1 again; the row numbers of the main grid are not carried
            // over.
            QCOMPARE(text(query_grid(), r, 0), std::to_string(r));
            QCOMPARE(background(query_grid(), r, 12), QColor(Qt::white)); // no single-cell colours
        }
    }

    void issue_with_the_next_draw_is_striped_by_row()
    {
        open_on(worked_lines());
        set_edit_box_text(stat_input(), g("before"));
        box("G选择框_同时显示下一期开奖记录")->click();
        // The feed box can be ticked only after the next-draw box, so the order of these clicks
        // matters.
        QVERIFY(box("G选择框_加入统计")->isEnabled());
        box("G选择框_加入统计")->click();
        query("018");
        // The issue number 018 occurs in three years. The first two bring their next draws,
        // 2014019 and 2015019; 2016018 is the last line and stands alone.
        QCOMPARE(query_keys(), (std::vector<std::string>{"2014018", "2014019", "2015018", "2015019", "2016018"}));
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(text(query_grid(), r, 0), std::to_string(r));
            // Odd rows are coloured and even rows white, across the whole row, in place of the
            // colours of single cells.
            QCOMPARE(background(query_grid(), r, 1), colour_of_bgr(r % 2 ? 0x80E000 : 0xFFFFFF));
        }
        // Issue queries never feed: the input is emptied, the feed box unticked, nothing runs.
        QVERIFY(!box("G选择框_加入统计")->isChecked());
        QVERIFY(box("G选择框_同时显示下一期开奖记录")->isChecked());
        QCOMPARE(edit_box_text(stat_input()), std::string());
        QVERIFY(!window_->stats_page()->run_in_progress());
        QCOMPARE(window_->tabs()->currentIndex(), 5);
    }

    void special_number_feeds_the_statistics_with_both_options()
    {
        open_on(worked_lines());
        set_edit_box_text(stat_input(), g("before"));
        QVERIFY(!box("G选择框_加入统计")->isEnabled());
        box("G选择框_同时显示下一期开奖记录")->click();
        box("G选择框_加入统计")->click();
        // Created before the query, because the query itself starts the statistics run.
        QSignalSpy ran(window_->stats_page(), &StatsPage::statistics_finished);
        unit<QLineEdit>("G编辑框_数据")->setText(u("08"));
        QTest::keyClick(unit<QLineEdit>("G编辑框_数据"), Qt::Key_Return); // Enter starts the query too
        // 2014019 is followed by an empty line and 2014150 by 2015001 (a new year): no following rows.
        QCOMPARE(query_keys(), (std::vector<std::string>{"2014019", "2014150", "2015018", "2015019"}));
        // One line for 2015019, the only following draw listed, beginning with its special number
        // 25. The matches themselves are not fed, and the earlier "before" is gone.
        QCOMPARE(edit_box_text(stat_input()), std::string("25 \xB5\xA5 \xB4\xF3 \xBA\xCF\xB5\xA5 \xBA\xCF\xB4\xF3 \xB4\xF3\xCE\xB2 \r\n"));
        QVERIFY(ran.wait(30000));
        QCOMPARE(ran.size(), 1);
        // The statistics run in the background: the player stays on the records page, and the
        // field and the feed box can be used again.
        QCOMPARE(window_->tabs()->currentIndex(), 5);
        QVERIFY(unit<QLineEdit>("G编辑框_数据")->isEnabled());
        QVERIFY(box("G选择框_加入统计")->isEnabled());
    }

    void the_feed_lists_one_line_per_following_draw()
    {
        pikora::DrawRecordLines lines = worked_lines();
        // Fills the gap after 2014019 with another 08, so that one draw is both a match and the
        // draw after a match.
        lines[3] = draw("2014020", "20140218", "11 12 13 14 15 16", "08", "鸡");
        open_on(lines);
        box("G选择框_同时显示下一期开奖记录")->click();
        box("G选择框_加入统计")->click();
        QSignalSpy ran(window_->stats_page(), &StatsPage::statistics_finished);
        query("08");
        // 2014019 -> 2014020 (08), 2014020 -> 2014150 (no), 2014150 -> 2015001 (no), 2015018 -> 2015019 (25).
        QCOMPARE(query_keys(), (std::vector<std::string>{"2014019", "2014020", "2014020", "2014150", "2015018",
                                                         "2015019"}));
        // Two lines for two following draws. For 08 the digit sum is 8, even and big; for 25 it is
        // 7, odd and big.
        QCOMPARE(edit_box_text(stat_input()), g("08 双 小 合双 合大 大尾 \r\n25 单 大 合单 合大 大尾 \r\n"));
        QVERIFY(ran.wait(30000));
        QVERIFY(!unit<QPlainTextEdit>("T编辑框_统计结果框")->toPlainText().isEmpty());
    }

    void year_and_month_day_untick_the_boxes()
    {
        open_on(worked_lines());
        set_edit_box_text(stat_input(), g("kept"));
        box("G选择框_同时显示下一期开奖记录")->click();
        box("G选择框_加入统计")->click();
        query("2014");
        QVERIFY(!box("G选择框_同时显示下一期开奖记录")->isChecked());
        QVERIFY(!box("G选择框_加入统计")->isChecked());
        QVERIFY(!box("G选择框_加入统计")->isEnabled());
        // A year query leaves the input as it was, unlike the issue and month-day queries, which
        // empty it.
        QCOMPARE(edit_box_text(stat_input()), g("kept"));

        box("G选择框_同时显示下一期开奖记录")->click();
        box("G选择框_加入统计")->click();
        query("0108");
        // A month-day query keeps the next-draw box and unticks only the feed, so the following
        // draws are still looked for.
        QVERIFY(box("G选择框_同时显示下一期开奖记录")->isChecked());
        QVERIFY(!box("G选择框_加入统计")->isChecked());
        QCOMPARE(edit_box_text(stat_input()), std::string());
        // The following draw of 2015001 is 2015002, absent: none listed.
        QCOMPARE(query_keys(), (std::vector<std::string>{"2015001", "2016018"}));
    }

    void unticking_the_next_draw_unticks_and_disables_the_feed()
    {
        open_window();
        box("G选择框_同时显示下一期开奖记录")->click();
        box("G选择框_加入统计")->click();
        QVERIFY(box("G选择框_加入统计")->isChecked());
        // Unticking must take the feed box along, or a feed without following draws could be left
        // ticked.
        box("G选择框_同时显示下一期开奖记录")->click();
        QVERIFY(!box("G选择框_加入统计")->isChecked());
        QVERIFY(!box("G选择框_加入统计")->isEnabled());
    }

    void cancel_shows_the_main_grid_again()
    {
        open_on(worked_lines());
        query("08");
        QVERIFY(query_grid_on_top());
        QTest::mouseClick(button("G按钮_取消查询"), Qt::LeftButton);
        QVERIFY(!query_grid_on_top());
        // Three matches and the title row: cancelling only changes which grid lies on top.
        QCOMPARE(rows(query_grid()), 4); // kept until the next query
        QCOMPARE(rows(grid()), 10);
        query("p706");
        // A query without matches clears the old results down to the title row.
        QCOMPARE(rows(query_grid()), 1);
    }

    void details_ticked_after_start_up_stay_outside_an_eight_column_grid()
    {
        open_on(worked_lines(), false);
        unit<QCheckBox>("F选择框_开奖记录显示详细项目")->click();
        query("08");
        // The query grid takes its columns from the main grid as it was filled, not from the box
        // ticked since, so the two keep the same layout.
        QCOMPARE(query_grid()->model()->columnCount(), 8);
        QCOMPARE(text(query_grid(), 1, 7), g("土"));
    }
};

// Starts the tests under a QApplication; the moc file comes after the class because Q_OBJECT is
// used in this source file.
QTEST_MAIN(RecordsPageTest)
#include "records_page_test.moc"
