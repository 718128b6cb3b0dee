/*
 * Checks what surrounds the counting: text made from two typed ends, the buttons that append
 * numbers and category words, and the header and time stamp around a finished report. The number
 * run either yields text or a refusal with empty text. The button words are compared with a
 * written list and with category_words, so a button cannot offer a word that the statistics do not
 * count. The report tests read the site line from a settings file, so their fixture points the
 * program directory at a temporary one first.
 */
#include "core/stats/stat_input.h"

#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/common/ini_file.h"
#include "core/common/site_settings.h"
#include "core/stats/category_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

using pikora::NumberRunCheck;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

TEST(NumberRun, AppendsTheEndsAsTypedAndTheNumbersBetween)
{
    struct Case {
        const char* first;
        const char* last;
        const char* appended;
    };
    // A one-character end gains a leading zero, so 5 becomes 05, while a longer end is copied
    // unchanged, blank or fraction included. The run goes downwards when the first end is larger.
    // The row without expected text checks acceptance only; its long result is compared below.
    const Case cases[] = {
        {"5", "9", "05 06 07 08 09 "},
        {"9", "5", "09 08 07 06 05 "},
        {"12", "15", "12 13 14 15 "},
        {"5", "6", "05 06 "},
        {"49", "47", "49 48 47 "},
        {"3.7", "5", "3.7 04 05 "},   // bounds truncated, ends as typed
        {"3.2", "3.7", "3.2 3.7 "},   // both truncate to 3: nothing between
        {"１２", "14", "１２ 13 14 "}, // full-width digits read as digits
        {" 7", "9", " 7 08 09 "},     // leading blank skipped, end kept as typed
        {"1", "49", nullptr},
    };
    for (const Case& c : cases) {
        pikora::NumberRun run = pikora::number_run(g(c.first), g(c.last));
        // A refused run ends the test here, since its text would be meaningless to compare.
        ASSERT_EQ(run.check, NumberRunCheck::Ok) << c.first << " " << c.last;
        if (c.appended) {
            EXPECT_EQ(run.text, g(c.appended)) << c.first << " " << c.last;
        }
    }
    // 1 to 49: both ends and the 47 numbers between, in order.
    std::string all;
    for (int n = 1; n <= 49; ++n)
        all += gbk::two_digits(n) + " ";
    EXPECT_EQ(pikora::number_run("1", "49").text, all);
}

TEST(NumberRun, RefusesEmptyEqualAndOutOfRangeEnds)
{
    struct Case {
        const char* first;
        const char* last;
        NumberRunCheck check;
    };
    // An empty field is told apart from a bad value: a lone blank is not empty but reads as 0,
    // which lies below the range. Equality is judged on values, not on spelling, so 7 and 07 are
    // refused too.
    const Case cases[] = {
        {"", "5", NumberRunCheck::Empty},
        {"5", "", NumberRunCheck::Empty},
        {"", "", NumberRunCheck::Empty},
        {"7", "7", NumberRunCheck::Invalid},
        {"7", "07", NumberRunCheck::Invalid},          // same value
        {"7", "7.00000001", NumberRunCheck::Invalid},  // within the tolerance
        {"0", "5", NumberRunCheck::Invalid},
        {"5", "50", NumberRunCheck::Invalid},
        {"49.5", "40", NumberRunCheck::Invalid},
        {"abc", "5", NumberRunCheck::Invalid},         // reads 0
        {"-3", "5", NumberRunCheck::Invalid},
        {" ", "5", NumberRunCheck::Invalid},           // not empty, reads 0
    };
    for (const Case& c : cases) {
        pikora::NumberRun run = pikora::number_run(g(c.first), g(c.last));
        EXPECT_EQ(run.check, c.check) << c.first << " " << c.last;
        // A refusal must leave nothing to append.
        EXPECT_TRUE(run.text.empty());
    }
    // Just inside the bounds.
    EXPECT_EQ(pikora::number_run("49.00000001", "48").check, NumberRunCheck::Ok);
    // The lower bound is checked before truncation: 0.5 is accepted although it truncates to 0,
    // and the numbers between then start at 01.
    EXPECT_EQ(pikora::number_run("0.5", "2").text, "0.5 01 02 ");
}

TEST(StatLabelButtons, OneButtonPerNumberAndPerCategoryWord)
{
    const auto& buttons = pikora::stat_label_buttons();
    // 49 number buttons come first and 115 word buttons follow. The index arithmetic below relies
    // on that order.
    ASSERT_EQ(buttons.size(), 164u);
    for (int n = 1; n <= 49; ++n) {
        const auto& b = buttons[std::size_t(n - 1)];
        // The name uses the plain number and the caption two digits, so the seventh button is
        // named with 7 and shows 07.
        EXPECT_EQ(b.name, g("T按钮") + std::to_string(n));
        EXPECT_EQ(b.caption, gbk::two_digits(n));
        EXPECT_EQ(b.number, n);
        EXPECT_EQ(pikora::stat_label_text(b), gbk::two_digits(n) + " ");
    }
    // The 115 words, as the buttons append them.
    const char* words =
        "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 金 木 水 火 土 0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾 "
        "红单 红双 绿单 绿双 蓝单 蓝双 单 双 大 小 大单 小单 大双 小双 大尾 小尾 合单 合双 合大 合小 "
        "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 11合 12合 13合 "
        "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾 0头 1头 2头 3头 4头 "
        "0头单 1头单 2头单 3头单 4头单 0头双 1头双 2头双 3头双 4头双 1段 2段 3段 4段 5段 6段 7段 "
        "3余0 3余1 3余2 4余0 4余1 4余2 4余3 6余0 6余1 6余2 6余3 6余4 6余5 "
        "7余0 7余1 7余2 7余3 7余4 7余5 7余6 红 绿 蓝";
    std::set<std::string> expected;
    for (const std::string& w : gbk::split(g(words), " "))
        expected.insert(w);
    // The set would shrink on a repeated word, so this also proves the list above free of
    // duplicates.
    ASSERT_EQ(expected.size(), 115u);
    std::set<std::string> captions, names;
    for (std::size_t i = 49; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        // Number 0 marks a word button.
        EXPECT_EQ(b.number, 0);
        captions.insert(b.caption);
        names.insert(b.name);
        EXPECT_EQ(pikora::stat_label_text(b), b.caption + " ");
        // For the three colours the name carries an extra 波 that the caption lacks. Only the
        // caption is appended, and it has to be the counted word.
        bool wave = b.caption == g("红") || b.caption == g("绿") || b.caption == g("蓝");
        EXPECT_EQ(b.name, g("T按钮_") + b.caption + (wave ? g("波") : "")) << gbk::to_utf8(b.name);
    }
    // 115 buttons giving 115 different captions means that each word has exactly one button.
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(names.size(), 115u);
    // The same words that the statistics count.
    std::set<std::string> counted;
    for (const pikora::CategoryWord& w : pikora::category_words())
        counted.insert(w.text);
    // Compared as sets, because the buttons and the counting table order the words differently.
    EXPECT_EQ(captions, counted);
}

TEST(StatLabelButtons, LieOnThePageRightOfTheBoxesWithoutOverlapping)
{
    const auto& buttons = pikora::stat_label_buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& a = buttons[i];
        EXPECT_GE(a.left, 376) << gbk::to_utf8(a.name);
        EXPECT_LE(a.left + a.width, 964) << gbk::to_utf8(a.name);
        EXPECT_GE(a.top, 28);
        EXPECT_LE(a.top + a.height, 510) << gbk::to_utf8(a.name);
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& b = buttons[j];
            // Two rectangles are apart when one ends at or before the start of the other in either
            // direction. Shared edges are allowed.
            bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                         b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << gbk::to_utf8(a.name) << " / " << gbk::to_utf8(b.name);
        }
    }
}

class ReportBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running at the same time out of each
        // other's settings file.
        dir_ = std::filesystem::temp_directory_path() / ("stat_block_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        pikora::set_program_dir(dir_.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(ReportBlock, WrapsTheReportInTheHeaderAndTheStamp)
{
    // Must be written before the block is built, and goes to the file below the directory set in
    // SetUp.
    ASSERT_TRUE(pikora::ini::write(pikora::settings_file(), g("站点设置"), g("站点行"), g("本站：http://127.0.0.1/")));
    const std::string header = g("\r\nPikora2020\r\n本站：http://127.0.0.1/\r\n");
    const std::string report = g("【综合统计】(总次数:０次)\r\n");
    struct Stamp {
        pikora::DateTime at;
        const char* text;
    } stamps[] = {
        {{2020, 1, 25, 14, 5, 9}, "【2020年1月25日14时5分9秒】"},
        {{2020, 1, 25, 14, 0, 9}, "【2020年1月25日14时0分9秒】"},
        {{2020, 1, 25, 14, 6, 0}, "【2020年1月25日14时6分】"},
        {{2020, 1, 25, 14, 0, 0}, "【2020年1月25日14时】"},
        {{2020, 12, 5, 0, 5, 0}, "【2020年12月5日0时5分】"},
        {{2020, 1, 25, 0, 0, 0}, "【2020年1月25日】"},
    };
    for (const Stamp& s : stamps)
        EXPECT_EQ(pikora::stat_report_block(report, s.at), header + "\r\n" + report + "\r\n\r\n" + g(s.text) + "\r\n")
            << s.text;
}

} // namespace
