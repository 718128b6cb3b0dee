// The memo file: load cut, backup name, timestamp, saves that never lose the memo.
#include "core/app/memo.h"
#include "core/app/settings.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/site_settings.h"
#include "support/write_fault.h"

#include "support/temp_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pikora::DateTime;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

class MemoFileTest : public TempDirTest {
protected:
    static std::string backup_path(const DateTime& t)
    {
        return pikora::program_file(gbk::to_utf8(pikora::memo_backup_name(t)));
    }

    const DateTime t1_{2020, 1, 25, 9, 30, 5};
};

TEST(MemoText, EndsAtNulOrAtACtrlZThatStartsACharacter)
{
    const std::string zhong = g("中"); // D6 D0
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"ab\x1a" "cd", "ab"},
        {std::string("ab\0cd", 5), "ab"},
        {std::string("a\x81\0b", 4), "a\x81"}, // a NUL ends the text wherever it stands
        {zhong + "\x1a" + "x", zhong},
        // 0x81 0x1A spells one two-byte character: the 0x1A does not end the text.
        {"a\x81\x1a" "b\x1a" "c", "a\x81\x1a" "b"},
        {"\x1a", ""},
        {"", ""},
        {"line\r\nnext", "line\r\nnext"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pikora::memo_text_of(c.bytes), c.text) << c.bytes;
}

TEST(MemoText, BackupNameHasTheSixTwoDigitParts)
{
    EXPECT_EQ(pikora::memo_backup_name({2020, 1, 25, 9, 30, 5}), g("备忘录(20200125093005备份).txt"));
    EXPECT_EQ(pikora::memo_backup_name({2021, 12, 3, 0, 0, 0}), g("备忘录(20211203000000备份).txt"));
}

TEST(MemoText, TimestampDropsTrailingZeroFieldsAndPadsNothing)
{
    const struct {
        DateTime t;
        const char* text;
    } cases[] = {
        {{2020, 1, 25, 9, 5, 7}, "2020-1-25 9:5:7"},
        {{2020, 1, 25, 9, 5, 0}, "2020-1-25 9:5:"},
        {{2020, 1, 25, 0, 0, 7}, "2020-1-25 0:0:7"},
        {{2020, 1, 5, 10, 0, 0}, "2020-1-5 10:"},
        {{2020, 1, 25, 0, 0, 0}, "2020-1-25 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pikora::memo_timestamp(c.t), c.text);
    // CR LF, 【, the stamp, 】, CR LF.
    EXPECT_EQ(pikora::memo_timestamp_block({2020, 1, 5, 10, 0, 0}),
              "\r\n\xA1\xBE" "2020-1-5 10:" "\xA1\xBF\r\n");
}

TEST_F(MemoFileTest, SaveWithoutBackupRewritesTheFileOnly)
{
    ASSERT_TRUE(pikora::save_memo_file("old", false, t1_));
    ASSERT_TRUE(pikora::save_memo_file(g("新的\r\n内容"), false, t1_));
    EXPECT_EQ(contents(pikora::memo_file()), g("新的\r\n内容"));
    EXPECT_EQ(names(), std::set<std::string>{"备忘录.txt"});
    EXPECT_EQ(pikora::load_memo_text(), g("新的\r\n内容"));
}

TEST_F(MemoFileTest, SaveWithBackupMovesTheOldTextToTheDatedName)
{
    ASSERT_TRUE(pikora::save_memo_file("first", false, t1_));
    ASSERT_TRUE(pikora::save_memo_file("second", true, t1_));
    EXPECT_EQ(contents(pikora::memo_file()), "second");
    EXPECT_EQ(contents(backup_path(t1_)), "first");
    EXPECT_EQ(names(), (std::set<std::string>{"备忘录.txt", "备忘录(20200125093005备份).txt"}));
}

TEST_F(MemoFileTest, SecondSaveInTheSameSecondKeepsTheFirstBackupAndStillSaves)
{
    ASSERT_TRUE(pikora::save_memo_file("first", false, t1_));
    ASSERT_TRUE(pikora::save_memo_file("second", true, t1_));
    ASSERT_TRUE(pikora::save_memo_file("third", true, t1_)); // backup name taken: no backup, no error
    EXPECT_EQ(contents(pikora::memo_file()), "third");
    EXPECT_EQ(contents(backup_path(t1_)), "first");
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(MemoFileTest, NoMemoFileYetWithBackupCreatesTheFile)
{
    ASSERT_TRUE(pikora::save_memo_file("text", true, t1_));
    EXPECT_EQ(names(), std::set<std::string>{"备忘录.txt"});
    EXPECT_EQ(pikora::load_memo_text(), "text");
}

TEST_F(MemoFileTest, FailedWriteLeavesTheOldFileAndItsBackup)
{
    ASSERT_TRUE(pikora::save_memo_file("kept", false, t1_));
    for (bool backup : {false, true}) {
        bool saved = true;
        {
            ScopedWriteFailure no_room;
            saved = pikora::save_memo_file("lost?", backup, t1_);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(contents(pikora::memo_file()), "kept");
        if (!backup) {
            EXPECT_EQ(names(), std::set<std::string>{"备忘录.txt"}) << "no leftover new file";
        } else {
            // The old text is in the new backup as well, and nothing else is left behind.
            EXPECT_EQ(contents(backup_path(t1_)), "kept");
            EXPECT_EQ(names(), (std::set<std::string>{"备忘录.txt", "备忘录(20200125093005备份).txt"}));
        }
    }
    // The next save that gets through replaces the memo file only.
    ASSERT_TRUE(pikora::save_memo_file("new", false, t1_));
    EXPECT_EQ(contents(pikora::memo_file()), "new");
    EXPECT_EQ(contents(backup_path(t1_)), "kept");
}

TEST_F(MemoFileTest, ReadOnlyDirectoryKeepsTheOldFile)
{
    ASSERT_TRUE(pikora::save_memo_file("kept", false, t1_));
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes through a read-only directory; the write fault stands in for it there.
    std::optional<ScopedWriteFailure> root_fault;
    if (::geteuid() == 0)
        root_fault.emplace();
    const bool saved = pikora::save_memo_file("lost?", true, t1_);
    root_fault.reset();
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(pikora::memo_file()), "kept");
    // Only a backup of the old text may have come (root can name it); no new file is left.
    for (const std::string& name : names())
        EXPECT_TRUE(name == "备忘录.txt" || name == "备忘录(20200125093005备份).txt") << name;
    if (names().size() == 2) {
        EXPECT_EQ(contents(backup_path(t1_)), "kept");
    }
}

TEST_F(MemoFileTest, FontKeysAreWrittenInOrderAndReadBack)
{
    pikora::MemoFont f;
    f.bold = true;
    f.underline = true;
    f.size = 12;
    f.face = g("黑体");
    f.colour = 0x0000ff; // red as the platform keeps it
    ASSERT_TRUE(pikora::write_memo_font(f));
    const std::string ini = contents(pikora::settings_file());
    std::size_t last = 0;
    for (const char* key : {"加粗=", "倾斜=", "删除线=", "下划线=", "字体名称=", "字体大小=", "字体颜色="}) {
        const std::size_t at = ini.find(g(key));
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    const pikora::MemoFont back = pikora::read_memo_settings().font;
    EXPECT_TRUE(back.bold);
    EXPECT_FALSE(back.italic);
    EXPECT_FALSE(back.strike_out);
    EXPECT_TRUE(back.underline);
    EXPECT_EQ(back.size, 12);
    EXPECT_EQ(back.face, g("黑体"));
    EXPECT_EQ(back.colour, 255);
    EXPECT_EQ(pikora::read_setting(pikora::SettingKey::MemoFontColour), "255");
}

} // namespace
