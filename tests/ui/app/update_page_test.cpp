// The update page against a vendor site on 127.0.0.1: the one check after
// start-up, the offer, the download with its progress, and the install at
// the window's end, verified with a key pair of the test's own.
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/ini_file.h"
#include "core/common/settings_store.h"
#include "support/signing_keys.h"
#include "support/vendor_site.h"
#include "support/window_test.h"
#include "ui/app/main_window.h"
#include "ui/app/update_page.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Takes the update page through its whole course against a site served by the test itself. The ini
// file names the site and the public key; a timer starts the check, the manifest decides on the
// offer, and the download goes to Pikorax.exe.tmp. Verifying and installing happen only when the
// window is destroyed, so tests call window_.reset() before they look at the directory. Timer
// signals are raised by hand to avoid their real intervals.
const char* const kNavButtons[9] = {"图形按钮1_首页",   "图形按钮2_统计器", "图形按钮3_分析预测",
                                    "图形按钮4_开奖直播", "图形按钮5_备忘录", "图形按钮6_开奖记录",
                                    "图形按钮7_号码属性", "图形按钮8_软件设置", "图形按钮9_帮助"};

const char* const kManifest = "/soft/pkwinup.txt";
// The signature is served at the same path with ".sig" added.
const char* const kProgram = "/down/Pikorax.exe";
// The installed name carries the build number offered by the manifest.
const char* const kNewName = "Pikora2020 build 20200126.exe";

} // namespace

class UpdatePageTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<VendorSite> site_;
    // One pair serves all tests: the private half signs the programs, the public half goes into
    // each test's settings.
    SigningKeys keys_;
    std::string old_program_, new_program_;

    std::string path(const char* name) const { return fixture_->path(name); }
    std::string sign(const std::string& data) const { return keys_.sign(data); }
    // Must run before the window opens. Offline means that the address used for testing the
    // connection refuses connections; the vendor address itself stays valid, so only the
    // connection test can hold the check back.
    void set_site(bool online)
    {
        const std::string ini = pikora::settings_file(), section = gbk::from_utf8("站点设置");
        site_->set_body("/", "online");
        QVERIFY(pikora::ini::write(ini, section, gbk::from_utf8("联网测试网址"),
                                   online ? site_->base() + "/" : VendorSite::closed_address()));
        QVERIFY(pikora::ini::write(ini, section, gbk::from_utf8("网址"), site_->base()));
        // The page takes its public key from the settings, which is why signatures made with the
        // test's own key are accepted.
        QVERIFY(pikora::ini::write(ini, section, gbk::from_utf8("更新公钥"), keys_.public_key_hex()));
    }
    // Opens the window and lets AA时钟 fire; true when the check has ended.
    bool run_check()
    {
        if (!open_window_shown())
            return false;
        // The spy is set up before the timer fires, so the end signal cannot slip past it.
        QSignalSpy ended(window_->update_page(), &UpdatePage::update_check_ended);
        // Raises the timer's signal directly instead of waiting out its 5 seconds.
        if (!QMetaObject::invokeMethod(unit<QTimer>("AA时钟"), "timeout"))
            return false;
        return ended.wait(10000);
    }
    // The manifest's first eight digits, 20200126, are one above the running build 20200125, so
    // the page must open as tab 9.
    void offer_newer_build()
    {
        site_->set_body(kManifest, "20200126|a@b#");
        QVERIFY(run_check());
        QCOMPARE(unit<QTabWidget>("AAAAA高级选择夹")->currentIndex(), 9);
    }
    // The progress display is refreshed only by this timer, so raising its signal refreshes it at
    // a moment the test chooses.
    void tick_progress() { QVERIFY(QMetaObject::invokeMethod(unit<QTimer>("Z时钟1"), "timeout")); }
    // True only if all nine buttons are in the given state. buttons_enabled(false) therefore means
    // that every one is disabled, not merely that some are.
    bool buttons_enabled(bool on)
    {
        for (const char* name : kNavButtons)
            if (unit<PictureButton>(name)->isEnabled() != on)
                return false;
        return true;
    }
    // The files of the program directory, each with its bytes.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> out;
        // The settings file and names that begin with 备忘录 are left out, so the comparisons cover
        // just the program files; rfind() with position 0 is a test for that beginning.
        for (const auto& e : fs::directory_iterator(fixture_->dir.path().toStdString()))
            if (e.path().filename() != "Pikorax.ini" && e.path().filename().string().rfind("备忘录", 0) != 0)
                out[e.path().filename().string()] = pikora::read_file(e.path().string()).value_or("?");
        return out;
    }

private slots:
    void initTestCase()
    {
        // Short, so that the time-out case with its delay of 3000 ends quickly.
        UpdatePage::set_fetch_timeout_ms(300);
        keys_ = SigningKeys::make();
        old_program_ = pikora::read_file(PIKORA_UPDATE_TEST_PROGRAM).value();
        // The same stand-in, grown so that its download takes many pieces.
        new_program_ = old_program_ + std::string(256 * 1024, '\n');
    }
    void init()
    {
        new_program_dir();
        site_ = std::make_unique<VendorSite>();
        // Needs the program directory for the ini file and the running site for its address, so it
        // comes after both.
        set_site(true);
        // A copy of the stand-in plays the running program.
        QVERIFY(pikora::atomic_write(path("Pikorax"), old_program_));
        // The install works on this copy, which ends up as Pikorax.bak, and not on the test's own
        // binary.
        UpdatePage::set_own_program_file(path("Pikorax"));
    }
    void cleanup()
    {
        // The window goes first, since it may still be loading from the site.
        close_all();
        site_.reset();
    }

    // The manifest offers a newer build, so the missing request and the unchanged tab come from
    // the failed connection test alone. The check still reports its end, which run_check() waits
    // for.
    void offline_the_check_never_runs()
    {
        set_site(false);
        site_->set_body(kManifest, "20200126|a@b#");
        QVERIFY(run_check());
        QCOMPARE(site_->request_count(kManifest), 0u);
        QVERIFY(!unit<QTimer>("AA时钟")->isActive());
        QCOMPARE(unit<QTabWidget>("AAAAA高级选择夹")->currentIndex(), 0);
    }

    void manifest_offers_only_a_newer_build_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QByteArray>("notes");
        // An equal number is no offer; the build must be strictly newer than 20200125.
        QTest::newRow("equal") << QByteArray("20200125|a@b#") << 200 << 0 << false << QByteArray();
        QTest::newRow("older") << QByteArray("20191231|a@b#") << 200 << 0 << false << QByteArray();
        // In the notes each of the marks @ and # shows up as two line breaks: a@b# becomes a, an
        // empty line, b and an empty line.
        QTest::newRow("one day newer, a@b") << QByteArray("20200126|a@b#") << 200 << 0 << true
                                            << QByteArray("a\r\n\r\nb\r\n\r\n");
        // The shortest text that counts: eight digits and the separator. The build is offered with
        // empty notes.
        QTest::newRow("exactly nine bytes") << QByteArray("20200126|") << 200 << 0 << true << QByteArray();
        // The length alone is not enough; the last of the eight characters is a letter, so there
        // is no build number to compare.
        QTest::newRow("eight bytes not all digits") << QByteArray("2020012a|a@b#") << 200 << 0 << false
                                                    << QByteArray();
        // The body would be an offer, but with status 404 it must be ignored.
        QTest::newRow("fetch fails") << QByteArray("20200126|a@b#") << 404 << 0 << false << QByteArray();
        QTest::newRow("fetch times out") << QByteArray("20200126|a@b#") << 200 << 3000 << false << QByteArray();
    }
    void manifest_offers_only_a_newer_build()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, delay);
        QFETCH(bool, offered);
        QFETCH(QByteArray, notes);
        site_->set_body(kManifest, body.toStdString(), status);
        if (delay)
            site_->set_delay(kManifest, delay);
        QVERIFY(run_check());
        // Exactly one request whatever the outcome: neither a failure nor a time-out leads to a
        // second try.
        QCOMPARE(site_->request_count(kManifest), 1u);
        QVERIFY(!unit<QTimer>("AA时钟")->isActive());
        auto* tabs = unit<QTabWidget>("AAAAA高级选择夹");
        QCOMPARE(tabs->currentIndex(), offered ? 9 : 0);
        QVERIFY(buttons_enabled(!offered));
        // Without an offer the page's labels stay empty, even if the manifest gave a valid but
        // older number.
        QCOMPARE(unit<QLabel>("Z标签_最新版本")->text(), offered ? QStringLiteral("20200126") : QString());
        QCOMPARE(unit<QLabel>("Z标签_当前版本")->text(), offered ? QStringLiteral("20200125") : QString());
        QCOMPARE(edit_box_text(unit<QPlainTextEdit>("Z编辑框_更新内容")), notes.toStdString());
        if (!offered)
            return;
        // Not now: the home page with the page buttons back; nothing offers it again.
        QTest::mouseClick(unit<PictureButton>("Z按钮_取消更新"), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(buttons_enabled(true));
    }

    void page_units_at_their_places()
    {
        open_window();
        QCOMPARE(unit<QWidget>("Z分组框_自动更新")->parentWidget(), window_->page(9));
        for (const char* name : {"Z标签_最新版本", "Z标签_当前版本", "Z编辑框_更新内容", "Z按钮_下载更新",
                                 "Z按钮_取消更新", "Z进度条", "Z标签_进度"})
            QCOMPARE(unit<QWidget>(name)->parentWidget(), unit<QWidget>("Z分组框_自动更新"));
        QCOMPARE(unit<PictureButton>("Z按钮_下载更新")->text(), QStringLiteral("下载更新"));
        QCOMPARE(unit<PictureButton>("Z按钮_取消更新")->text(), QStringLiteral("取消更新"));
        // The window is not shown here, so isVisible() would be false for every widget; isHidden()
        // tells whether this one was itself hidden.
        QVERIFY(unit<QProgressBar>("Z进度条")->isHidden());
        QVERIFY(unit<QLabel>("Z标签_进度")->isHidden());
        QVERIFY(unit<QTimer>("AA时钟")->isActive());
        QCOMPARE(unit<QTimer>("AA时钟")->interval(), 5000);
        QVERIFY(!unit<QTimer>("Z时钟1")->isActive());
    }

    void download_shows_its_progress_and_the_new_build_starts_at_the_end()
    {
        offer_newer_build();
        // The program has over 256 KiB, so pieces of 8 KiB make more than 32 of them and leave
        // time to see values between 0 and 100.
        site_->set_stream(kProgram, new_program_, 8 * 1024, 25);
        site_->set_body(std::string(kProgram) + ".sig", sign(new_program_));

        QTest::mouseClick(unit<PictureButton>("Z按钮_下载更新"), Qt::LeftButton);
        // While the transfer runs, neither its buttons, the window's close button nor the page
        // buttons can be used.
        QVERIFY(!unit<PictureButton>("Z按钮_下载更新")->isEnabled());
        QVERIFY(!unit<PictureButton>("Z按钮_取消更新")->isEnabled());
        QVERIFY(!unit<PictureButton>("图形按钮_关闭")->isEnabled());
        QVERIFY(buttons_enabled(false));
        QVERIFY(unit<QProgressBar>("Z进度条")->isVisible());
        QVERIFY(unit<QLabel>("Z标签_进度")->isVisible());
        QVERIFY(unit<QTimer>("Z时钟1")->isActive());
        QCOMPARE(unit<QTimer>("Z时钟1")->interval(), 500);

        // The size reaches the window thread only through its event loop: 0 % till then.
        auto* bar = unit<QProgressBar>("Z进度条");
        auto* label = unit<QLabel>("Z标签_进度");
        tick_progress();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(label->text(), QStringLiteral("0%"));

        // The tick is part of the polled condition because the bar moves only on a tick; the comma
        // operator refreshes it before each look.
        QTRY_VERIFY_WITH_TIMEOUT((tick_progress(), bar->value() > 0 && bar->value() < 100), 10000);
        QCOMPARE(label->text(), QString::number(bar->value()) + QStringLiteral("%"));
        // The end of the transfer closes the window.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), 10000);
        QVERIFY(!unit<QTimer>("Z时钟1")->isActive());
        // The timer has stopped with the transfer, so one more tick by hand is needed to read the
        // final 100%.
        tick_progress();
        QCOMPARE(label->text(), QStringLiteral("100%"));

        // Destroying the window verifies the download, installs it and starts the new build, so
        // the checks on the result come after this line.
        window_.reset();
        QVERIFY(UpdatePage::new_build_started());
        // The new build runs as a process of its own and writes the mark in its own time, hence
        // the wait.
        QTRY_VERIFY_WITH_TIMEOUT(pikora::file_exists(path("update_started.mark")), 10000);
        const std::string installed = path(kNewName);
        QCOMPARE(pikora::read_file(path("update_started.mark")).value(), installed + "\n1\n" + installed + "\n");
        auto after = files();
        // The mark comes from the started program, not from the install, so it is dropped before
        // the directory is compared.
        after.erase("update_started.mark");
        // The old program is kept as Pikorax.bak, the new one has its full name, and the temporary
        // download is gone.
        QVERIFY(after == (std::map<std::string, std::string>{{"Pikorax.bak", old_program_}, {kNewName, new_program_}}));
        // The installed file needs the execute right for its owner, or it could not be started.
        QVERIFY((fs::status(installed).permissions() & fs::perms::owner_exec) != fs::perms::none);
    }

    void a_server_that_asks_for_a_login_gets_the_configured_one()
    {
        QVERIFY(pikora::ini::write(pikora::settings_file(), gbk::from_utf8("站点设置"), gbk::from_utf8("下载密码"),
                                   "player@example.org"));
        offer_newer_build();
        site_->set_stream(kProgram, new_program_, 64 * 1024, 0);
        site_->set_body(std::string(kProgram) + ".sig", sign(new_program_));
        site_->set_login(kProgram, "anonymous", "player@example.org");
        // The signature asks for the login as well; if only the program request sent it, the
        // verification would have nothing to go by.
        site_->set_login(std::string(kProgram) + ".sig", "anonymous", "player@example.org");
        QTest::mouseClick(unit<PictureButton>("Z按钮_下载更新"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), 10000);
        window_.reset();
        // Checked first, because at() throws when the name is missing.
        QVERIFY(files().count(kNewName) == 1);
        QCOMPARE(files().at(kNewName), new_program_);
    }

    void a_download_cut_short_closes_the_window_and_installs_nothing()
    {
        offer_newer_build();
        // The site announces the full size but sends only 100000 bytes. The signature is the right
        // one for the whole file, so the cut alone must stop the install.
        site_->set_truncated(kProgram, new_program_.substr(0, 100000), new_program_.size());
        site_->set_body(std::string(kProgram) + ".sig", sign(new_program_));
        QTest::mouseClick(unit<PictureButton>("Z按钮_下载更新"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), 10000);
        window_.reset();
        // The running program is untouched: no backup was made and the partial download was
        // removed.
        QVERIFY(files() == (std::map<std::string, std::string>{{"Pikorax", old_program_}}));
    }

    void closing_during_a_download_stops_it_and_installs_nothing()
    {
        offer_newer_build();
        site_->set_stream(kProgram, new_program_, 1024, 100);
        site_->set_body(std::string(kProgram) + ".sig", sign(new_program_));
        QTest::mouseClick(unit<PictureButton>("Z按钮_下载更新"), Qt::LeftButton);
        // Waits until bytes have arrived, so the window is destroyed in the middle of a transfer.
        // The existence test comes first because file_size() throws on a missing file.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(path("Pikorax.exe.tmp")) && fs::file_size(path("Pikorax.exe.tmp")) > 0,
                                 10000);
        window_.reset();
        QVERIFY(files() == (std::map<std::string, std::string>{{"Pikorax", old_program_}}));
    }

    void a_file_left_by_an_earlier_run_is_verified_at_the_next_end()
    {
        // These are the right bytes of the new build, but this run has fetched no signature for
        // them. The end of the window must therefore delete the file and leave the old program in
        // place.
        QVERIFY(pikora::atomic_write(path("Pikorax.exe.tmp"), new_program_));
        open_window();
        window_.reset();
        QVERIFY(files() == (std::map<std::string, std::string>{{"Pikorax", old_program_}}));
    }
};

// The moc code for the class is included at the end because its Q_OBJECT declaration is in this
// .cpp file and not in a header.
QTEST_MAIN(UpdatePageTest)
#include "update_page_test.moc"
