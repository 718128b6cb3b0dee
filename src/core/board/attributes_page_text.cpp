#include "core/board/attributes_page_text.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <utility>
#include <vector>

namespace pikora {
namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }
std::string num(int n) { return std::to_string(n); }

const std::string kEol = "\r\n";

std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Animals of a zodiac set in the natural order.
std::string animal_list(std::string_view word)
{
    const std::vector<int> slots = slots_of(word);
    std::string out;
    for (int slot : natural_zodiac_order()) {
        bool in = false;
        for (int s : slots)
            in = in || s == slot;
        if (!in)
            continue;
        if (!out.empty())
            out += ' ';
        out += slot_animal(slot);
    }
    return out;
}

// One section as lines; an empty string stands for an empty line.
struct Section {
    std::string name;
    std::vector<std::string> lines;
};

std::string member_line(const std::string& label, const std::string& members)
{
    return " " + label + G("：") + members;
}

// Lines of labels with their numbers and a count, the counts lined up.
std::vector<std::string> counted_lines(const std::vector<std::pair<std::string, std::vector<int>>>& rows)
{
    std::size_t width = 0;
    for (const auto& [label, numbers] : rows)
        if (!label.empty())
            width = std::max(width, member_line(label, member_list(numbers)).size());
    std::vector<std::string> out;
    for (const auto& [label, numbers] : rows) {
        if (label.empty()) {
            out.emplace_back();
            continue;
        }
        std::string line = member_line(label, member_list(numbers));
        line.append(width - line.size() + 2, ' ');
        out.push_back(line + "(" + num(int(numbers.size())) + G("码)"));
    }
    return out;
}

std::vector<std::pair<std::string, std::vector<int>>> word_rows(std::initializer_list<const char*> words)
{
    std::vector<std::pair<std::string, std::vector<int>>> rows;
    for (const char* w : words)
        rows.emplace_back(G(w), members_of(G(w)));
    return rows;
}

std::vector<std::string> plain_lines(std::initializer_list<const char*> words)
{
    std::vector<std::string> out;
    for (const char* w : words)
        out.push_back(member_line(G(w), member_list(members_of(G(w)))));
    return out;
}

std::string build()
{
    std::vector<Section> sections;

    Section tail{G("尾数类"), {}};
    for (int d = 0; d <= 9; ++d) {
        const std::string w = num(d) + G("尾");
        tail.lines.push_back(member_line(w, member_list(members_of(w))));
    }
    sections.push_back(tail);

    Section sum_tail{G("合尾类"), {}};
    for (int d = 0; d <= 9; ++d) {
        const std::string w = num(d) + G("合尾");
        sum_tail.lines.push_back(member_line(w, member_list(members_of(w))));
    }
    sections.push_back(sum_tail);

    Section sum{G("合数类"), {}};
    for (int k = 1; k <= 13; ++k)
        sum.lines.push_back(member_line(gbk::two_digits(k) + G("合"), member_list(members_of(num(k) + G("合")))));
    sections.push_back(sum);

    Section element{G("五行类"), {G(" 号码（每年一变）："), ""}};
    for (int year = 2004; year <= 2020; ++year) {
        element.lines.push_back(" [" + num(year) + G("年五行]"));
        for (const char* e : {"金", "木", "水", "火", "土"}) {
            std::vector<int> numbers;
            for (int n = 1; n <= 49; ++n)
                if (element_in_year(n, year) == G(e))
                    numbers.push_back(n);
            element.lines.push_back(member_line(G(e), member_list(numbers)));
        }
        element.lines.emplace_back();
    }
    element.lines.push_back(G(" 生肖（固定不变）："));
    for (const char* w : {"金肖", "木肖", "水肖", "火肖", "土肖"})
        element.lines.push_back(member_line(G(w), animal_list(G(w))));
    sections.push_back(element);

    Section zodiac{G("生肖类"), {G(" 生肖（01、02、03……肖。固定不变）：")}};
    for (int slot = 1; slot <= 12; ++slot)
        zodiac.lines.push_back(member_line(gbk::two_digits(slot) + G("肖"), member_list(members_of(slot_animal(slot)))));
    for (auto [a, b] : {std::pair{"天肖", "地肖"}, {"前肖", "后肖"}, {"家畜", "野兽"}, {"阴肖", "阳肖"},
                        {"吉肖", "凶肖"}, {"单笔画生肖", "双笔画生肖"}}) {
        zodiac.lines.emplace_back();
        zodiac.lines.push_back(member_line(G(a), animal_list(G(a))));
        zodiac.lines.push_back(member_line(G(b), animal_list(G(b))));
    }
    sections.push_back(zodiac);

    sections.push_back({G("段数类"), plain_lines({"1段", "2段", "3段", "4段", "5段", "6段", "7段"})});

    Section head{G("头数（门数）类"), {}};
    const char* doors[] = {"（一门）", "（二门）", "（三门）", "（四门）", "（五门）"};
    for (int d = 0; d <= 4; ++d) {
        const std::string w = num(d) + G("头");
        head.lines.push_back(member_line(w + G(doors[d]), member_list(members_of(w))));
    }
    sections.push_back(head);

    sections.push_back({G("半头类"), plain_lines({"0头双", "0头单", "1头双", "1头单", "2头双", "2头单", "3头双",
                                                "3头单", "4头双", "4头单"})});

    sections.push_back({G("波色类"), counted_lines(word_rows({"红", "蓝", "绿"}))});
    sections.push_back({G("半波类"), counted_lines(word_rows({"红双", "红单", "蓝双", "蓝单", "绿双", "绿单"}))});
    sections.push_back({G("半单双"), counted_lines(word_rows({"小双", "小单", "大双", "大单"}))});
    for (auto [name, m] : {std::pair{"模三类", 3}, {"模四类", 4}, {"模六类", 6}, {"模七类", 7}}) {
        std::vector<std::pair<std::string, std::vector<int>>> rows;
        for (int r = 0; r < m; ++r) {
            const std::string w = num(m) + G("余") + num(r);
            rows.emplace_back(w, members_of(w));
        }
        sections.push_back({G(name), counted_lines(rows)});
    }
    sections.push_back({G("单双类"), counted_lines(word_rows({"单", "双"}))});
    sections.push_back({G("合单双"), counted_lines(word_rows({"合单", "合双"}))});
    sections.push_back({G("大小类"), counted_lines(word_rows({"小", "大"}))});
    sections.push_back({G("大小尾"), counted_lines(word_rows({"小尾", "大尾"}))});
    sections.push_back({G("合大小"), counted_lines(word_rows({"合小", "合大"}))});

    // The position sets of the draw sheet; only this page shows them.
    sections.push_back({G("码　类"), counted_lines({
        {G("东　码"), range(31, 42)},
        {G("南　码"), range(19, 30)},
        {G("西　码"), range(7, 18)},
        {G("北　码"), join({range(1, 6), range(43, 49)})},
        {"", {}},
        {G("前落码"), join({range(1, 8), range(17, 24), range(33, 40)})},
        {G("后落码"), join({range(9, 16), range(25, 32), range(41, 49)})},
        {"", {}},
        {G("内围码"), {9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 37, 38, 39, 40, 41}},
        {G("外围码"), join({range(1, 8), {14, 15, 21, 22, 28, 29, 35, 36}, range(42, 49)})},
        {"", {}},
        {G("楼上码"), join({range(1, 21), range(25, 28)})},
        {G("楼下码"), join({range(22, 24), range(29, 49)})},
        {"", {}},
        {G("左边码"), {1, 2, 3, 4, 8, 9, 10, 11, 15, 16, 17, 18, 22, 23, 24, 29, 30, 31, 36, 37, 38, 43, 44, 45}},
        {G("右边码"), {5, 6, 7, 12, 13, 14, 19, 20, 21, 25, 26, 27, 28, 32, 33, 34, 35, 39, 40, 41, 42, 46, 47, 48, 49}},
    })});

    std::string text = kEol;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0)
            text += kEol;
        text += G(" 〓〓【") + sections[i].name + G("】〓〓") + kEol;
        for (const std::string& line : sections[i].lines)
            text += line + kEol;
    }
    return text;
}

} // namespace

const std::string& number_attributes_page_text()
{
    static const std::string text = build();
    return text;
}

} // namespace pikora
