#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/ini_file.h"
#include "support/temp_dir_test.h"
#include "support/write_fault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pikora::ini::read;
using pikora::ini::read_text;
using pikora::ini::write;
using pikora::ini::write_text;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

class IniFileTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        path_ = pikora::program_file("Pikorax.ini");
    }
    std::string path_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(read(path_, "a", "b"), "");
    ASSERT_TRUE(write(path_, "a", "b", "1"));
    EXPECT_EQ(read(path_, "a", "c"), "");
    EXPECT_EQ(read(path_, "z", "b"), "");
    EXPECT_EQ(read(path_, "a", "b"), "1");
}

TEST_F(IniFileTest, GbkNamesAndValuesRoundTrip)
{
    const std::string section = g("软件设置参数"), key = g("风格"), value = g("蓝色");
    ASSERT_TRUE(write(path_, section, key, value));
    ASSERT_TRUE(write(path_, section, g("置顶"), g("真")));
    EXPECT_EQ(read(path_, section, key), value);
    EXPECT_EQ(read(path_, section, g("置顶")), g("真"));
    auto bytes = pikora::read_file(path_);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "[" + section + "]\r\n" + key + "=" + value + "\r\n" + g("置顶") + "=" + g("真") + "\r\n");
}

TEST_F(IniFileTest, WriteKeepsOtherLinesAndMatchesIgnoringCase)
{
    const std::string before = "; note\r\n[One]\r\nA = 1 \r\n\r\n[Two]\r\nb=2\r\nextra line\r\n";
    EXPECT_EQ(read_text(before, "one", "a"), "1");
    EXPECT_EQ(read_text(before, "TWO", "B"), "2");
    EXPECT_EQ(write_text(before, "one", "A", "9"), "; note\r\n[One]\r\nA=9\r\n\r\n[Two]\r\nb=2\r\nextra line\r\n");
    EXPECT_EQ(write_text(before, "One", "c", "3"),
              "; note\r\n[One]\r\nA = 1 \r\nc=3\r\n\r\n[Two]\r\nb=2\r\nextra line\r\n");
    EXPECT_EQ(write_text(before, "Three", "d", "4"), before + "[Three]\r\nd=4\r\n");
    EXPECT_EQ(write_text("[s]\nk=v", "s", "k2", "w"), "[s]\nk=v\nk2=w\n");
    EXPECT_EQ(read_text("[s]\r\nk=a=b\r\n", "s", "k"), "a=b");
    // A key of another section with the same name is not touched.
    EXPECT_EQ(read_text("[x]\r\nk=1\r\n[y]\r\nk=2\r\n", "y", "k"), "2");
}

TEST_F(IniFileTest, FailedWriteReportsAndKeepsTheOldFile)
{
    ASSERT_TRUE(write(path_, "s", "k", "old"));
    {
        ScopedWriteFailure no_writes;
        EXPECT_FALSE(write(path_, "s", "k", "new"));
    }
    EXPECT_EQ(read(path_, "s", "k"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1); // no stray temp file
    EXPECT_FALSE(write((dir_ / "missing-dir" / "x.ini").string(), "s", "k", "v"));
}

TEST_F(IniFileTest, OneSaveOfSeveralKeysIsTheSameAsOneWriteEach)
{
    const std::string start = "; note\r\n[One]\r\nA = 1 \r\n[Two]\r\nb=2\r\n";
    ASSERT_TRUE(pikora::atomic_write(path_, start));
    const std::vector<pikora::ini::Entry> entries = {
        {"one", "a", "x"}, {"Three", "d", "4"}, {"Three", "e", "5"}, {"Two", "b", "first"}, {"Two", "b", "last"}};
    std::string expected = start;
    for (const auto& e : entries)
        expected = write_text(expected, e.section, e.key, e.value);
    ASSERT_TRUE(write(path_, entries));
    EXPECT_EQ(*pikora::read_file(path_), expected);
    {
        ScopedWriteFailure no_writes;
        EXPECT_FALSE(write(path_, {{"One", "a", "y"}, {"Two", "b", "z"}}));
    }
    EXPECT_EQ(*pikora::read_file(path_), expected); // all or nothing
}

TEST(IniText, ACarriageReturnEndingTheFileEndsItsLastLine)
{
    // After a lead byte the CR would otherwise pass for the character's second
    // byte, and a write that adds the LF would change the value.
    const std::string text = "[a]\r\nx=3\xA1\r";
    EXPECT_EQ(read_text(text, "a", "x"), "3\xA1");
    const std::string added = write_text(text, "a", "y", "1");
    EXPECT_EQ(added, "[a]\r\nx=3\xA1\r\ny=1\r\n");
    EXPECT_EQ(read_text(added, "a", "x"), "3\xA1");
    EXPECT_EQ(write_text(text, "b", "y", "1"), text + "\n[b]\r\ny=1\r\n");
    EXPECT_EQ(read_text(write_text(text, "a", "x", "4"), "a", "x"), "4");
    EXPECT_EQ(write_text("[a]\r", "a", "y", "1"), "[a]\r\ny=1\r\n");
}

TEST(IniText, ParseGivesEveryKeyOfASectionInFileOrder)
{
    const std::string text = "k=before\r\n[A]\r\n;c=no\r\nx = 1\r\nnot a key\r\n[b]\r\nX=2\r\n[a]\r\ny=3\r\n";
    const auto entries = pikora::ini::parse(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].section + entries[0].key + entries[0].value, "Ax1");
    EXPECT_EQ(entries[2].section + entries[2].key + entries[2].value, "ay3");
    // The first matching section and key win, ignoring ASCII case.
    EXPECT_EQ(pikora::ini::lookup(entries, "a", "X"), "1");
    EXPECT_EQ(pikora::ini::lookup(entries, "B", "x"), "2");
    EXPECT_EQ(pikora::ini::lookup(entries, "a", "y"), "3");
    EXPECT_EQ(pikora::ini::lookup(entries, "a", "k"), "");
}

TEST_F(IniFileTest, RenameNeverReplaces)
{
    const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string();
    ASSERT_TRUE(pikora::atomic_write(a, "A"));
    ASSERT_TRUE(pikora::atomic_write(b, "B"));
    EXPECT_FALSE(pikora::rename_file(a, b));
    EXPECT_EQ(*pikora::read_file(b), "B");
    ASSERT_TRUE(pikora::delete_file(b));
    EXPECT_TRUE(pikora::rename_file(a, b));
    EXPECT_FALSE(pikora::file_exists(a));
    EXPECT_EQ(*pikora::read_file(b), "A");
}

} // namespace
