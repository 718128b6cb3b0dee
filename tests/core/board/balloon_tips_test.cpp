#include "core/board/balloon_tips.h"

#include "core/board/category_table.h"
#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/category_words.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace pikora;

namespace {

std::string G(const char* utf8) { return gbk::from_utf8(utf8); }

std::map<std::string, std::string> by_unit(const std::vector<BalloonTip>& tips)
{
    std::map<std::string, std::string> m;
    for (const BalloonTip& t : tips)
        EXPECT_TRUE(m.emplace(t.unit, t.html).second) << gbk::to_utf8(t.unit) << " has two tips";
    return m;
}

const std::string kOpen = "<font color=#0000FF>";
const std::string kClose = "</font><br><hr color=red><br>";

// The text between the colon and the end of the blue text.
std::string body_of(const std::string& html)
{
    const std::size_t colon = html.find(G("："));
    const std::size_t close = html.find(kClose);
    if (colon == std::string::npos || close == std::string::npos)
        return {};
    return html.substr(colon + 2, close - colon - 2);
}

// The numbers a body names: its two-digit numbers, or the numbers of the
// animals it names; a count "(n码)" is left out.
std::vector<int> members_named(const std::string& body)
{
    std::set<int> numbers;
    const std::string text = body.substr(0, body.find('('));
    for (int slot = 1; slot <= 12; ++slot)
        if (gbk::contains(text, slot_animal(slot)))
            for (int n = slot; n <= 49; n += 12)
                numbers.insert(n);
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isdigit((unsigned char)text[i]) && std::isdigit((unsigned char)text[i + 1]) &&
            (i + 2 == text.size() || text[i + 2] == ' ') && (i == 0 || text[i - 1] == ' ')) {
            numbers.insert(std::stoi(text.substr(i, 2)));
            ++i;
        }
    return {numbers.begin(), numbers.end()};
}

} // namespace

TEST(BalloonTips, WorkedTips)
{
    const auto home = by_unit(home_tips());
    const auto stats = by_unit(statistics_tips());
    EXPECT_EQ(home.at(G("A选择框_尾0")),
              kOpen + G("0尾：10 20 30 40     (4码)") + kClose + tip_footer());
    EXPECT_EQ(home.at(G("A选择框_合13")), tip_html(G("13合"), "49             (1" + G("码)")));
    EXPECT_EQ(home.at(G("A选择框_合1")), tip_html(G("01合"), "01 10           (2" + G("码)")));
    EXPECT_EQ(home.at(G("A选择框_0头双")), tip_html(G("0头双"), "02 04 06 08     (4" + G("码)")));
    EXPECT_EQ(home.at(G("A选择框_金号")), tip_html(G("金号"), G(" 06 07 20 21 28 29 36 37   (8码)（每年一变）")));
    EXPECT_EQ(stats.at(G("T按钮_金")), home.at(G("A选择框_金号")));
    EXPECT_EQ(home.at(G("A选择框_金肖")), tip_html(G("金肖"), G("猴 鸡（固定不变）")));
    EXPECT_EQ(home.at(G("A选择框_家畜")), tip_html(G("家畜"), G("牛 马 羊 鸡 狗 猪")));
    EXPECT_EQ(home.at(G("A选择框_红波")),
              tip_html(G("红波"), G(" 01 02 07 08 12 13 18 19 23 24 29 30 34 35 40 45 46   (17码)")));
    EXPECT_EQ(stats.at(G("T按钮_鼠")), tip_html(G("鼠"), " 01 13 25 37 49 "));
    EXPECT_EQ(stats.at(G("T按钮_10合")), tip_html(G("10合"), "19 28 37 46    (4" + G("码)")));
}

// The count stands right after the family's W characters.
TEST(BalloonTips, CountsStandAfterTheFamilyWidth)
{
    const struct {
        const char* unit;
        std::size_t width;
    } cases[] = {
        {"A选择框_尾5", 16},  {"A选择框_大尾", 78},   {"A选择框_合双", 78}, {"A选择框_合9", 16},
        {"A选择框_合10", 15}, {"A选择框_大", 80},     {"A选择框_双", 80},   {"A选择框_绿双", 28},
        {"A选择框_4头单", 16}, {"A选择框_0合尾", 16}, {"A选择框_大单", 40}, {"A选择框_蓝波", 54},
        {"A选择框_0头", 32},  {"A选择框_4头", 31},    {"A选择框_7段", 22},  {"A选择框_3余1", 52},
        {"A选择框_4余3", 40}, {"A选择框_6余5", 28},   {"A选择框_7余6", 22},
    };
    const auto home = by_unit(home_tips());
    for (const auto& c : cases) {
        const std::string body = body_of(home.at(G(c.unit)));
        EXPECT_EQ(body.find('('), c.width) << c.unit;
        const std::vector<int> members = members_named(body);
        EXPECT_EQ(body.substr(c.width), "(" + std::to_string(members.size()) + G("码)")) << c.unit;
    }
}

// Each home tip lists exactly what its box kills, each statistics tip exactly
// what its word stands for, and every box and word button has one tip.
TEST(BalloonTips, MembersMatchBoxesAndWords)
{
    const auto home = by_unit(home_tips());
    std::set<std::string> boxes;
    for (const CategoryGroup& g : category_table())
        for (const CategoryBox& box : g.boxes) {
            const std::string unit = G("A选择框_") + box.key;
            boxes.insert(unit);
            ASSERT_TRUE(home.count(unit)) << gbk::to_utf8(unit);
            EXPECT_EQ(members_named(body_of(home.at(unit))), members_of(box.word)) << gbk::to_utf8(unit);
        }
    std::set<std::string> home_units;
    for (const auto& [unit, html] : home)
        home_units.insert(unit);
    EXPECT_EQ(home_units, boxes);

    const auto stats = by_unit(statistics_tips());
    std::set<std::string> buttons, stat_units;
    for (const CategoryWord& w : category_words()) {
        const bool wave = w.text == G("红") || w.text == G("蓝") || w.text == G("绿");
        const std::string unit = G("T按钮_") + w.text + (wave ? G("波") : "");
        buttons.insert(unit);
        ASSERT_TRUE(stats.count(unit)) << gbk::to_utf8(unit);
        EXPECT_EQ(members_named(body_of(stats.at(unit))), w.members) << gbk::to_utf8(unit);
    }
    for (const auto& [unit, html] : stats)
        stat_units.insert(unit);
    EXPECT_EQ(stat_units, buttons);
}

TEST(BalloonTips, HomeAndStatisticsShareTheText)
{
    const auto home = by_unit(home_tips());
    const auto stats = by_unit(statistics_tips());
    const std::pair<const char*, const char*> pairs[] = {
        {"A选择框_尾3", "T按钮_3尾"}, {"A选择框_合12", "T按钮_12合"}, {"A选择框_红波", "T按钮_红波"},
        {"A选择框_0头", "T按钮_0头"}, {"A选择框_土号", "T按钮_土"},   {"A选择框_6余2", "T按钮_6余2"},
    };
    for (const auto& [a, t] : pairs)
        EXPECT_EQ(home.at(G(a)), stats.at(G(t))) << a;
}

TEST(BalloonTips, Notes)
{
    const auto records = by_unit(records_tips());
    const auto settings = by_unit(settings_tips());
    EXPECT_EQ(records.at(G("G选择框_加入统计")),
              kOpen + G("查询平码或特码同时显示下一期时，<br>才会把所查询到下一期相对应的数据加入统计（加入统计前会把统计数据清空）。"
                        "<br>查询完毕后，请到【统计器】查看。") +
                  kClose + tip_footer());
    const std::string query = records.at(G("G编辑框_数据"));
    EXPECT_EQ(query.rfind(kOpen + G("此处可以查询往期平码、特码、期数、日期、年份：<br><br><br>(1).查询平码："), 0), 0u);
    EXPECT_NE(query.find(G("<br>") + std::string(16, ' ') + G("‘p518’")), std::string::npos);
    EXPECT_EQ(settings.at(G("F选择框_统计时过滤括号内容")),
              tip_html(G("统计时，支持过滤括号内容。支持14种括号类型"),
                       G("【】（）〔〕()[]{}<>《》〖〗〈〉［］｛｝「」『』。")));
    EXPECT_TRUE(settings.count(G("F选择框_开奖记录显示详细项目")));
}
