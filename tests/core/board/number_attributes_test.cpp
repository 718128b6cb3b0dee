#include "core/board/number_attributes.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using pikora::members_of;
using pikora::slots_of;

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }

std::string list_text(const std::vector<int>& v)
{
    std::string out;
    for (int n : v)
        out += (out.empty() ? "" : " ") + gbk::two_digits(n);
    return out;
}

// Every word of one family row, read from the reference table.
struct Row {
    std::vector<const char*> words;
    std::vector<int> counts;
};

const std::vector<Row>& family_rows()
{
    static const std::vector<Row> rows = {
        {{"大", "小"}, {25, 24}},
        {{"单", "双"}, {25, 24}},
        {{"小单", "小双", "大单", "大双"}, {12, 12, 13, 12}},
        {{"0尾", "1尾", "2尾", "3尾", "4尾", "5尾", "6尾", "7尾", "8尾", "9尾"}, {4, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {{"大尾", "小尾"}, {25, 24}},
        {{"1合", "2合", "3合", "4合", "5合", "6合", "7合", "8合", "9合", "10合", "11合", "12合", "13合"},
         {2, 3, 4, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1}},
        {{"合单", "合双"}, {25, 24}},
        {{"合大", "合小"}, {25, 24}},
        {{"0合尾", "1合尾", "2合尾", "3合尾", "4合尾", "5合尾", "6合尾", "7合尾", "8合尾", "9合尾"},
         {4, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {{"0头", "1头", "2头", "3头", "4头"}, {9, 10, 10, 10, 10}},
        {{"0头单", "0头双", "1头单", "1头双", "2头单", "2头双", "3头单", "3头双", "4头单", "4头双"},
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 5}},
        {{"1段", "2段", "3段", "4段", "5段", "6段", "7段"}, {7, 7, 7, 7, 7, 7, 7}},
        {{"3余0", "3余1", "3余2"}, {16, 17, 16}},
        {{"4余0", "4余1", "4余2", "4余3"}, {12, 13, 12, 12}},
        {{"6余0", "6余1", "6余2", "6余3", "6余4", "6余5"}, {8, 9, 8, 8, 8, 8}},
        {{"7余0", "7余1", "7余2", "7余3", "7余4", "7余5", "7余6"}, {7, 7, 7, 7, 7, 7, 7}},
        {{"红", "蓝", "绿"}, {17, 16, 16}},
        {{"红波", "蓝波", "绿波"}, {17, 16, 16}},
        {{"红单", "红双", "蓝单", "蓝双", "绿单", "绿双"}, {8, 9, 8, 8, 9, 7}},
        {{"金", "木", "水", "火", "土"}, {8, 12, 10, 10, 9}},
        {{"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"}, {5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {{"金肖", "木肖", "水肖", "火肖", "土肖"}, {8, 8, 9, 8, 16}},
        {{"家畜", "野兽"}, {24, 25}},
        {{"天肖", "地肖"}, {24, 25}},
        {{"前肖", "后肖"}, {25, 24}},
        {{"阴肖", "阳肖"}, {25, 24}},
        {{"吉肖", "凶肖"}, {24, 25}},
        {{"单笔画生肖", "双笔画生肖"}, {25, 24}},
    };
    return rows;
}

TEST(NumberAttributes, EachFamilyRowDividesTheNumbersWithItsCounts)
{
    for (const Row& row : family_rows()) {
        std::multiset<int> seen;
        for (std::size_t i = 0; i < row.words.size(); ++i) {
            const std::vector<int> m = members_of(G(row.words[i]));
            SCOPED_TRACE(row.words[i]);
            EXPECT_EQ(int(m.size()), row.counts[i]);
            EXPECT_TRUE(std::is_sorted(m.begin(), m.end()));
            seen.insert(m.begin(), m.end());
        }
        SCOPED_TRACE(row.words[0]);
        ASSERT_EQ(seen.size(), 49u);
        for (int n = 1; n <= 49; ++n)
            EXPECT_EQ(seen.count(n), 1u) << n;
    }
}

TEST(NumberAttributes, EveryCategoryOfTheWordTableDividesTheNumbers)
{
    std::set<std::string> all;
    for (const pikora::AttributeCategoryWords& c : pikora::attribute_categories()) {
        SCOPED_TRACE(gbk::to_utf8(c.name));
        std::multiset<int> seen;
        for (const std::string& w : c.words) {
            all.insert(w);
            const std::vector<int> m = members_of(w);
            EXPECT_FALSE(m.empty()) << gbk::to_utf8(w);
            seen.insert(m.begin(), m.end());
        }
        ASSERT_EQ(seen.size(), 49u);
        for (int n = 1; n <= 49; ++n)
            EXPECT_EQ(seen.count(n), 1u) << n;
    }
    EXPECT_EQ(all.size(), 115u);
    EXPECT_EQ(pikora::attribute_category(pikora::AttributeCategory::half_head).name, G("半头"));
}

TEST(NumberAttributes, MemberListsOfTheEdgeWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0尾", "10 20 30 40"},
        {"小尾", "01 02 03 04 10 11 12 13 14 20 21 22 23 24 30 31 32 33 34 40 41 42 43 44"},
        {"0头", "01 02 03 04 05 06 07 08 09"},
        {"0头双", "02 04 06 08"},
        {"0合尾", "19 28 37 46"},
        {"1合尾", "01 10 29 38 47"},
        {"3合尾", "03 12 21 30 49"},
        {"13合", "49"},
        {"1合", "01 10"},
        {"鼠", "01 13 25 37 49"},
        {"红单", "01 07 13 19 23 29 35 45"},
        {"绿双", "06 16 22 28 32 38 44"},
        {"金", "06 07 20 21 28 29 36 37"},
        {"土", "01 14 15 22 23 30 31 44 45"},
        {"水肖", "01 02 13 14 25 26 37 38 49"},
        {"4余1", "01 05 09 13 17 21 25 29 33 37 41 45 49"},
        {"7余0", "07 14 21 28 35 42 49"},
        {"绿", "05 06 11 16 17 21 22 27 28 32 33 38 39 43 44 49"},
    };
    for (auto [word, expected] : cases)
        EXPECT_EQ(list_text(members_of(G(word))), expected) << word;

    for (const char* unknown : {"", "0", "01", "14合", "大大", "红波 ", "01合"})
        EXPECT_TRUE(members_of(G(unknown)).empty()) << unknown;
}

TEST(NumberAttributes, RecordsOf07And49)
{
    auto words = [](int n) {
        const pikora::NumberRecord& r = pikora::attributes_of(n);
        std::string out;
        for (const std::string* w : {&r.size, &r.parity, &r.size_parity, &r.tail, &r.tail_size, &r.digit_sum,
                                     &r.digit_sum_parity, &r.digit_sum_size, &r.digit_sum_tail, &r.head,
                                     &r.half_head, &r.segment, &r.mod3, &r.mod4, &r.mod6, &r.mod7, &r.wave,
                                     &r.half_wave, &r.animal, &r.element})
            out += *w + " ";
        return out + std::to_string(r.slot);
    };
    EXPECT_EQ(words(7), G("小 单 小单 7尾 大尾 7合 合单 合大 7合尾 0头 0头单 1段 3余1 4余3 6余1 7余0 红 红单 马 金 7"));
    EXPECT_EQ(words(49), G("大 单 大单 9尾 大尾 13合 合单 合大 3合尾 4头 4头单 7段 3余1 4余1 6余1 7余0 绿 绿单 鼠 木 1"));
    EXPECT_EQ(pikora::attributes_of(0).number, 0);
    EXPECT_EQ(pikora::attributes_of(50).wave, "");
}

TEST(NumberAttributes, SlotsAndAnimals)
{
    const char* animals[] = {"鼠", "猪", "狗", "鸡", "猴", "羊", "马", "蛇", "龙", "兔", "虎", "牛"};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(pikora::slot_animal(k), G(animals[k - 1]));
        EXPECT_EQ(slots_of(G(animals[k - 1])), std::vector<int>{k});
    }
    EXPECT_EQ(pikora::slot_of(1), 1);
    EXPECT_EQ(pikora::slot_of(49), 1);
    EXPECT_EQ(pikora::slot_of(12), 12);
    EXPECT_EQ(pikora::slot_of(26), 2);
    EXPECT_EQ(pikora::natural_zodiac_order(), (std::array<int, 12>{1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));

    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3余0", {3, 6, 9, 12}}, {"4余1", {1, 5, 9}},          {"6余2", {2, 8}},
        {"6余0", {6, 12}},       {"土肖", {3, 6, 9, 12}},       {"单笔画生肖", {1, 2, 4, 7, 8, 9}},
        {"7余0", {}},            {"红波", {}},                  {"0尾", {}},
    };
    for (const auto& [word, slots] : cases)
        EXPECT_EQ(slots_of(G(word)), slots) << word;

    // A slot-aligned word's members are exactly the numbers of its slots.
    for (const Row& row : family_rows())
        for (const char* w : row.words) {
            const std::vector<int> slots = slots_of(G(w));
            if (slots.empty())
                continue;
            std::vector<int> expected;
            for (int n = 1; n <= 49; ++n)
                if (std::find(slots.begin(), slots.end(), pikora::slot_of(n)) != slots.end())
                    expected.push_back(n);
            EXPECT_EQ(members_of(G(w)), expected) << w;
        }
}

TEST(NumberAttributes, ElementInYearByTheNayinRule)
{
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(pikora::element_in_year(n, 2020), pikora::attributes_of(n).element) << n;
    auto of_year = [](const char* element, int year) {
        std::vector<int> v;
        for (int n = 1; n <= 49; ++n)
            if (pikora::element_in_year(n, year) == G(element))
                v.push_back(n);
        return list_text(v);
    };
    EXPECT_EQ(of_year("金", 2004), "04 05 12 13 20 21 34 35 42 43");
    EXPECT_EQ(of_year("水", 2004), "01 08 09 22 23 30 31 38 39");
    // Years before 1984 wrap the same way.
    EXPECT_EQ(pikora::element_in_year(1, 1924), pikora::element_in_year(1, 1984));
    EXPECT_EQ(pikora::element_in_year(1, 1984), G("金"));
}

} // namespace
