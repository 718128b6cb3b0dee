#include "core/board/category_table.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"

namespace pikora {
namespace {

struct Entry {
    const char* key;
    int left;
    const char* caption = nullptr; // the key when absent
    int width = 0;                 // the row's width when 0
};
struct Row {
    int top, width;
    std::vector<Entry> entries;
};
struct Label {
    const char* name;
    const char* caption;
    int left, top;
};
struct Group {
    const char* name;
    const char* title;
    int left, top, height;
    std::vector<Row> rows;
    std::vector<Label> labels = {};
};

const std::vector<Group>& groups()
{
    static const std::vector<Group> g = {
        {"A分组框2", "杀大小尾、尾数", 20, 250, 98,
         {{16, 80, {{"大尾", 8}, {"小尾", 92}}},
          {42, 54, {{"尾0", 8, "0"}, {"尾1", 66, "1"}, {"尾2", 124, "2"}, {"尾3", 182, "3"}, {"尾4", 240, "4"}}},
          {68, 54, {{"尾5", 8, "5"}, {"尾6", 66, "6"}, {"尾7", 124, "7"}, {"尾8", 182, "8"}, {"尾9", 240, "9"}}}}},
        {"A分组框6", "杀合数", 20, 352, 98,
         {{16, 56, {{"合单", 8}, {"合双", 68}, {"合大", 128}, {"合小", 188}, {"合13", 248, "13", 44}}},
          {42, 44, {{"合1", 8, "1"}, {"合2", 56, "2"}, {"合3", 104, "3"}, {"合4", 152, "4"}, {"合5", 200, "5"},
                    {"合6", 248, "6"}}},
          {68, 44, {{"合7", 8, "7"}, {"合8", 56, "8"}, {"合9", 104, "9"}, {"合10", 152, "10"}, {"合11", 200, "11"},
                    {"合12", 248, "12"}}}}},
        {"A分组框10", "杀大小、半波", 20, 454, 72,
         {{16, 64, {{"大", 12}, {"红单", 82}, {"蓝单", 152}, {"绿单", 222}}},
          {42, 64, {{"小", 12}, {"红双", 82}, {"蓝双", 152}, {"绿双", 222}}}}},
        {"A分组框11", "杀半头", 20, 530, 98,
         {{16, 64, {{"0头单", 12}, {"0头双", 82}, {"1头单", 152}, {"1头双", 222}}},
          {42, 64, {{"2头单", 12}, {"2头双", 82}, {"3头单", 152}, {"3头双", 222}}},
          {68, 64, {{"4头单", 12}, {"4头双", 82}}}}},
        {"A分组框3", "杀合尾", 332, 250, 72,
         {{16, 54, {{"0合尾", 8, "0"}, {"1合尾", 66, "1"}, {"2合尾", 124, "2"}, {"3合尾", 182, "3"},
                    {"4合尾", 240, "4"}}},
          {42, 54, {{"5合尾", 8, "5"}, {"6合尾", 66, "6"}, {"7合尾", 124, "7"}, {"8合尾", 182, "8"},
                    {"9合尾", 240, "9"}}}}},
        {"A分组框1", "杀五行", 332, 326, 72,
         {{16, 44, {{"金号", 8, "金"}, {"木号", 56, "木"}, {"水号", 104, "水"}, {"火号", 152, "火"}, {"土号", 200, "土"}}},
          {42, 44, {{"金肖", 8, "金"}, {"木肖", 56, "木"}, {"水肖", 104, "水"}, {"火肖", 152, "火"}, {"土肖", 200, "土"}}}},
         {{"A标签1", "(号码)", 248, 16}, {"A标签2", "(生肖)", 248, 42}}},
        {"A分组框9", "杀单双、家野、半单双", 332, 402, 72,
         {{16, 64, {{"单", 12}, {"双", 82}, {"家畜", 152}, {"野兽", 222}}},
          {42, 64, {{"小单", 12}, {"小双", 82}, {"大单", 152}, {"大双", 222}}}}},
        {"A分组框4", "杀波色、头数（门数）", 332, 478, 72,
         {{16, 64, {{"红波", 12}, {"蓝波", 82}, {"绿波", 152}, {"0头", 222}}},
          {42, 64, {{"1头", 12}, {"2头", 82}, {"3头", 152}, {"4头", 222}}}}},
        {"A分组框15", "杀阴阳肖、吉凶肖、单双笔画肖", 332, 554, 74,
         {{16, 64, {{"阴肖", 12}, {"阳肖", 82}, {"吉肖", 152}, {"凶肖", 222}}},
          {42, 134, {{"单笔画生肖", 12}, {"双笔画生肖", 152}}}}},
        {"A分组框8", "杀段数、天地肖、前后肖", 643, 326, 72,
         {{16, 44, {{"1段", 8, "1"}, {"2段", 56, "2"}, {"3段", 104, "3"}, {"4段", 152, "4"}, {"5段", 200, "5"},
                    {"6段", 248, "6"}}},
          {42, 56, {{"7段", 8, "7", 44}, {"天肖", 56}, {"地肖", 116}, {"前肖", 177}, {"后肖", 237}}}}},
        {"A分组框12", "杀模三、模四", 643, 402, 72,
         {{16, 64, {{"3余0", 12}, {"3余1", 82}, {"3余2", 152}}},
          {42, 64, {{"4余0", 12}, {"4余1", 82}, {"4余2", 152}, {"4余3", 222}}}}},
        {"A分组框7", "杀模六", 643, 478, 72,
         {{15, 64, {{"6余0", 24}, {"6余1", 118}, {"6余2", 212}}},
          {41, 64, {{"6余3", 24}, {"6余4", 118}, {"6余5", 212}}}}},
        {"A分组框5", "杀模七", 643, 554, 74,
         {{16, 64, {{"7余0", 12}, {"7余1", 82}, {"7余2", 152}}},
          {42, 64, {{"7余3", 12}, {"7余4", 82}, {"7余5", 152}, {"7余6", 222}}}}},
    };
    return g;
}

std::vector<CategoryGroup> build()
{
    std::vector<CategoryGroup> out;
    for (const Group& g : groups()) {
        CategoryGroup group;
        group.name = gbk::from_utf8(g.name);
        group.title = gbk::from_utf8(g.title);
        group.left = g.left;
        group.top = g.top;
        group.height = g.height;
        for (const Row& row : g.rows)
            for (const Entry& e : row.entries) {
                CategoryBox box;
                box.key = gbk::from_utf8(e.key);
                box.caption = gbk::from_utf8(e.caption ? e.caption : e.key);
                box.left = e.left;
                box.top = row.top;
                box.width = e.width ? e.width : row.width;
                box.word = category_word(box.key);
                box.pressed_slots = slots_of(box.word);
                group.boxes.push_back(std::move(box));
            }
        for (const Label& l : g.labels)
            group.labels.push_back({gbk::from_utf8(l.name), gbk::from_utf8(l.caption), l.left, l.top, 44});
        out.push_back(std::move(group));
    }
    return out;
}

} // namespace

const std::vector<CategoryGroup>& category_table()
{
    static const std::vector<CategoryGroup> table = build();
    return table;
}

std::string category_word(const std::string& key)
{
    static const std::string tail = gbk::from_utf8("尾"), sum = gbk::from_utf8("合"), number = gbk::from_utf8("号");
    auto digits_after = [&key](const std::string& prefix) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0)
            return std::string();
        const std::string rest = key.substr(prefix.size());
        for (char c : rest)
            if (c < '0' || c > '9')
                return std::string();
        return rest;
    };
    if (std::string d = digits_after(tail); !d.empty())
        return d + tail;
    if (std::string d = digits_after(sum); !d.empty())
        return d + sum;
    // 金号 .. 土号: the element's numbers (金肖 .. 土肖 are words of their own).
    if (key.size() == 4 && key.compare(2, 2, number) == 0)
        return key.substr(0, 2);
    return key;
}

} // namespace pikora
