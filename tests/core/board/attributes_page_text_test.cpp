#include "core/board/attributes_page_text.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <gtest/gtest.h>

namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }

const std::string& page() { return pikora::number_attributes_page_text(); }

bool has(std::string_view piece) { return page().find(piece) != std::string::npos; }

TEST(AttributesPage, StartsWithTheTailSectionAndEndsWithTheRightHandNumbers)
{
    EXPECT_TRUE(page().starts_with("\r\n" + G(" 〓〓【尾数类】〓〓\r\n 0尾：10 20 30 40\r\n 1尾：01 11 21 31 41\r\n")));
    EXPECT_TRUE(page().ends_with(G(" 右边码：05 06 07 12 13 14 19 20 21 25 26 27 28 32 33 34 35 39 40 41 42 46 47 "
                                   "48 49  (25码)\r\n")));
}

TEST(AttributesPage, LinesAreCrLfAndNonEmptyLinesStartWithABlank)
{
    const std::string& t = page();
    EXPECT_EQ(gbk::count(t, "\n"), gbk::count(t, "\r\n"));
    EXPECT_EQ(gbk::count(t, "\r"), gbk::count(t, "\r\n"));
    for (const std::string& line : gbk::split(t, "\r\n"))
        if (!line.empty()) {
            EXPECT_EQ(line[0], ' ') << gbk::to_utf8(line);
        }
    // One empty line between sections, never two.
    EXPECT_FALSE(has("\r\n\r\n\r\n"));
}

TEST(AttributesPage, SectionsInOrder)
{
    const char* names[] = {"尾数类", "合尾类", "合数类", "五行类", "生肖类", "段数类", "头数（门数）类", "半头类",
                           "波色类", "半波类", "半单双", "模三类", "模四类", "模六类", "模七类", "单双类",
                           "合单双", "大小类", "大小尾", "合大小", "码　类"};
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string heading = G(" 〓〓【") + G(names[i]) + G("】〓〓") + "\r\n";
        // Every heading but the first follows an empty line.
        const std::size_t pos = page().find((i ? "\r\n\r\n" : "\r\n") + heading, at);
        ASSERT_NE(pos, std::string::npos) << names[i];
        at = pos + 1;
    }
    EXPECT_EQ(gbk::count(page(), G("〓〓【")), 21);
}

TEST(AttributesPage, AnchorsOfTheMiddleSections)
{
    // Two-digit labels of the digit sums.
    EXPECT_TRUE(has(G(" 01合：01 10\r\n 02合：02 11 20\r\n")));
    EXPECT_TRUE(has(G(" 13合：49\r\n\r\n")));
    // The year rows of the elements, then the fixed element zodiacs.
    EXPECT_TRUE(has(G(" 〓〓【五行类】〓〓\r\n 号码（每年一变）：\r\n\r\n [2004年五行]\r\n"
                      " 金：04 05 12 13 20 21 34 35 42 43\r\n")));
    EXPECT_TRUE(has(G(" 水：01 08 09 22 23 30 31 38 39\r\n")));
    EXPECT_TRUE(has(G(" [2020年五行]\r\n 金：06 07 20 21 28 29 36 37\r\n 木：02 03 10 11 18 19 32 33 40 41 48 49\r\n"
                      " 水：08 09 16 17 24 25 38 39 46 47\r\n 火：04 05 12 13 26 27 34 35 42 43\r\n"
                      " 土：01 14 15 22 23 30 31 44 45\r\n\r\n 生肖（固定不变）：\r\n 金肖：猴 鸡\r\n 木肖：虎 兔\r\n"
                      " 水肖：鼠 猪\r\n 火肖：蛇 马\r\n 土肖：牛 龙 羊 狗\r\n\r\n")));
    EXPECT_EQ(gbk::count(page(), G("年五行]")), 17);
    EXPECT_TRUE(has(G(" 生肖（01、02、03……肖。固定不变）：\r\n 01肖：01 13 25 37 49\r\n 02肖：02 14 26 38\r\n")));
    EXPECT_TRUE(has(G(" 12肖：12 24 36 48\r\n\r\n 天肖：牛 兔 龙 马 猴 猪\r\n 地肖：鼠 虎 蛇 羊 鸡 狗\r\n\r\n")));
    EXPECT_TRUE(has(G("\r\n 单笔画生肖：鼠 龙 蛇 马 鸡 猪\r\n 双笔画生肖：牛 虎 兔 羊 猴 狗\r\n\r\n")));
    EXPECT_TRUE(has(G(" 0头（一门）：01 02 03 04 05 06 07 08 09\r\n")));
    EXPECT_TRUE(has(G(" 〓〓【半头类】〓〓\r\n 0头双：02 04 06 08\r\n 0头单：01 03 05 07 09\r\n")));
}

TEST(AttributesPage, CountsAreAlignedWithinASection)
{
    EXPECT_TRUE(has(G(" 〓〓【波色类】〓〓\r\n"
                      " 红：01 02 07 08 12 13 18 19 23 24 29 30 34 35 40 45 46  (17码)\r\n"
                      " 蓝：03 04 09 10 14 15 20 25 26 31 36 37 41 42 47 48     (16码)\r\n"
                      " 绿：05 06 11 16 17 21 22 27 28 32 33 38 39 43 44 49     (16码)\r\n\r\n")));
    EXPECT_TRUE(has(G(" 〓〓【码　类】〓〓\r\n"
                      " 东　码：31 32 33 34 35 36 37 38 39 40 41 42                                         (12码)\r\n")));
    EXPECT_TRUE(has(G(" 北　码：01 02 03 04 05 06 43 44 45 46 47 48 49                                      (13码)\r\n\r\n"
                      " 前落码：")));
    EXPECT_TRUE(has(G(" 〓〓【大小尾】〓〓\r\n"
                      " 小尾：01 02 03 04 10 11 12 13 14 20 21 22 23 24 30 31 32 33 34 40 41 42 43 44     (24码)\r\n"
                      " 大尾：05 06 07 08 09 15 16 17 18 19 25 26 27 28 29 35 36 37 38 39 45 46 47 48 49  (25码)\r\n")));

    // Within every counted section the "(" stands in one column.
    bool counted = false;
    std::size_t column = 0;
    for (const std::string& line : gbk::split(page(), "\r\n")) {
        if (line.find(G("〓〓【")) != std::string::npos) {
            counted = counted || line.find(G("波色类")) != std::string::npos;
            column = 0;
            continue;
        }
        if (!counted || line.empty())
            continue;
        const std::size_t paren = line.rfind('(');
        ASSERT_NE(paren, std::string::npos) << gbk::to_utf8(line);
        ASSERT_TRUE(line.ends_with(G("码)"))) << gbk::to_utf8(line);
        if (column == 0)
            column = paren;
        EXPECT_EQ(paren, column) << gbk::to_utf8(line);
        EXPECT_EQ(line[paren - 1], ' ');
    }
}

TEST(AttributesPage, CarriesNoOtherText)
{
    for (const char* absent : {"http", "www", "QQ", "@", "Pikora"})
        EXPECT_FALSE(has(absent)) << absent;
}

} // namespace
