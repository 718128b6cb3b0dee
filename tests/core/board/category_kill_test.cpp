#include "core/board/category_table.h"
#include "core/board/kill_produce.h"
#include "core/board/number_attributes.h"

#include "core/common/encoding.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }

const pikora::CategoryBox* find_box(const char* key, const pikora::CategoryGroup** group = nullptr)
{
    for (const auto& g : pikora::category_table())
        for (const auto& b : g.boxes)
            if (b.key == G(key)) {
                if (group)
                    *group = &g;
                return &b;
            }
    return nullptr;
}

TEST(CategoryTable, HundredTwentyBoxesInThirteenGroupsThirtyPressingSlots)
{
    const auto& table = pikora::category_table();
    ASSERT_EQ(table.size(), 13u);
    std::set<std::string> keys;
    int boxes = 0, slot_boxes = 0;
    for (const auto& g : table) {
        for (const auto& b : g.boxes) {
            SCOPED_TRACE(gbk::to_utf8(b.key));
            ++boxes;
            keys.insert(b.key);
            const std::vector<int> members = pikora::members_of(b.word);
            EXPECT_FALSE(members.empty());
            EXPECT_LE(b.left + b.width, g.width);
            EXPECT_LE(b.top + pikora::kCategoryBoxHeight, g.height);
            if (b.pressed_slots.empty())
                continue;
            ++slot_boxes;
            std::vector<int> of_slots;
            for (int n = 1; n <= 49; ++n)
                for (int s : b.pressed_slots)
                    if (pikora::slot_of(n) == s)
                        of_slots.push_back(n);
            EXPECT_EQ(members, of_slots);
        }
    }
    EXPECT_EQ(boxes, 120);
    EXPECT_EQ(keys.size(), 120u);
    EXPECT_EQ(slot_boxes, 30);
}

TEST(CategoryTable, GroupBoxesInTheirPlaces)
{
    struct Case {
        const char* name;
        const char* title;
        int left, top, height, boxes;
    };
    const Case cases[] = {
        {"A分组框2", "杀大小尾、尾数", 20, 250, 98, 12},
        {"A分组框6", "杀合数", 20, 352, 98, 17},
        {"A分组框10", "杀大小、半波", 20, 454, 72, 8},
        {"A分组框11", "杀半头", 20, 530, 98, 10},
        {"A分组框3", "杀合尾", 332, 250, 72, 10},
        {"A分组框1", "杀五行", 332, 326, 72, 10},
        {"A分组框9", "杀单双、家野、半单双", 332, 402, 72, 8},
        {"A分组框4", "杀波色、头数（门数）", 332, 478, 72, 8},
        {"A分组框15", "杀阴阳肖、吉凶肖、单双笔画肖", 332, 554, 74, 6},
        {"A分组框8", "杀段数、天地肖、前后肖", 643, 326, 72, 11},
        {"A分组框12", "杀模三、模四", 643, 402, 72, 7},
        {"A分组框7", "杀模六", 643, 478, 72, 6},
        {"A分组框5", "杀模七", 643, 554, 74, 7},
    };
    const auto& table = pikora::category_table();
    ASSERT_EQ(table.size(), std::size(cases));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& c = cases[i];
        const pikora::CategoryGroup& g = table[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.name, G(c.name));
        EXPECT_EQ(g.title, G(c.title));
        EXPECT_EQ((std::array{g.left, g.top, g.width, g.height}), (std::array{c.left, c.top, 300, c.height}));
        EXPECT_EQ(int(g.boxes.size()), c.boxes);
    }
}

TEST(CategoryTable, RowsOfTheTable)
{
    struct Case {
        const char* key;
        const char* group;
        const char* caption;
        const char* word;
        int left, top, width;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"大尾", "A分组框2", "大尾", "大尾", 8, 16, 80, {}},
        {"尾0", "A分组框2", "0", "0尾", 8, 42, 54, {}},
        {"尾9", "A分组框2", "9", "9尾", 240, 68, 54, {}},
        {"合13", "A分组框6", "13", "13合", 248, 16, 44, {}},
        {"合12", "A分组框6", "12", "12合", 248, 68, 44, {}},
        {"金号", "A分组框1", "金", "金", 8, 16, 44, {}},
        {"金肖", "A分组框1", "金", "金肖", 8, 42, 44, {4, 5}},
        {"红波", "A分组框4", "红波", "红波", 12, 16, 64, {}},
        {"双笔画生肖", "A分组框15", "双笔画生肖", "双笔画生肖", 152, 42, 134, {3, 5, 6, 10, 11, 12}},
        {"7段", "A分组框8", "7", "7段", 8, 42, 44, {}},
        {"前肖", "A分组框8", "前肖", "前肖", 177, 42, 56, {1, 8, 9, 10, 11, 12}},
        {"4余1", "A分组框12", "4余1", "4余1", 82, 42, 64, {1, 5, 9}},
        {"6余5", "A分组框7", "6余5", "6余5", 212, 41, 64, {5, 11}},
        {"7余0", "A分组框5", "7余0", "7余0", 12, 16, 64, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const pikora::CategoryGroup* g = nullptr;
        const pikora::CategoryBox* b = find_box(c.key, &g);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(g->name, G(c.group));
        EXPECT_EQ(b->caption, G(c.caption));
        EXPECT_EQ(b->word, G(c.word));
        EXPECT_EQ(b->left, c.left);
        EXPECT_EQ(b->top, c.top);
        EXPECT_EQ(b->width, c.width);
        EXPECT_EQ(b->pressed_slots, c.slots);
    }
    const pikora::CategoryGroup& wuxing = pikora::category_table()[5];
    EXPECT_EQ(wuxing.title, G("杀五行"));
    ASSERT_EQ(wuxing.labels.size(), 2u);
    EXPECT_EQ(wuxing.labels[1].caption, G("(生肖)"));
    EXPECT_EQ(wuxing.labels[1].top, 42);
}

std::set<int> listed(std::string_view text)
{
    std::set<int> out;
    for (int n = 1; n <= 49; ++n)
        if (pikora::box_lists_number(text, n))
            out.insert(n);
    return out;
}

TEST(KillProduce, NumbersListedByAText)
{
    const std::pair<std::string, std::set<int>> cases[] = {
        {"0102", {1, 2, 10}},
        {"123", {12, 23}},
        {"1 2", {}},
        {"7", {}},
        {"00 50 99 77", {}},
        {"", {}},
        {G("４９"), {49}},
        {G("０") + "1", {}},
        {"01" + G("０１"), {1}},
        {G("号码：０８，１８、28"), {8, 18, 28}},
        // "０１" across a character boundary (tail byte 0xA3 of one character) is not there.
        {"\xB0\xA3\xB0\xA3\xB1\xA1", {}},
        {G("注意：先把号码(两位数)粘贴到这里，执行杀码或出码后，再去杀其他项，否则会冲突。"), {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(listed(text), expected) << gbk::to_utf8(text);
}

TEST(KillProduce, PlanByAccumulateAndMode)
{
    using W = pikora::BallWrite;
    struct Case {
        bool accumulate, kill;
        W listed, other;
    };
    const Case cases[] = {
        {true, true, W::Killed, W::Keep},
        {true, false, W::Live, W::Keep},
        {false, true, W::Killed, W::Live},
        {false, false, W::Live, W::Killed},
    };
    for (const Case& c : cases) {
        const auto plan = pikora::kill_produce_plan("05 06", c.accumulate, c.kill);
        for (int n = 1; n <= 49; ++n)
            EXPECT_EQ(plan[std::size_t(n - 1)], (n == 5 || n == 6) ? c.listed : c.other)
                << n << " accumulate " << c.accumulate << " kill " << c.kill;
    }
}

} // namespace
