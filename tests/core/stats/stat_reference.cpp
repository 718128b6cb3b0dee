/*
 * Computes the statistics report by plain repeated scans over the text. Each of the 21 sections
 * starts again from the raw input through prepare, so words deleted for one section are still
 * there for the next. The overall section expands words into numbers and counts those, while the
 * others count the words themselves after deleting longer ones that contain them. All searching
 * steps from character to character, which keeps a match from starting on a trail byte.
 */
#include "stat_reference.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/simplified_chinese.h"

#include <vector>

namespace stat_reference {
namespace {

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// Any byte from 0x80 up takes the next byte with it, without a check of that second byte. As the
// last byte of the text it counts alone, so a scan cannot step past the end. The index must lie
// inside the text.
std::size_t width_at(std::string_view t, std::size_t i)
{
    return (static_cast<unsigned char>(t[i]) >= 0x80 && i + 1 < t.size()) ? 2 : 1;
}

// Compares bytes only. Callers must pass a character start, otherwise a trail byte could begin a
// match.
bool at(std::string_view t, std::size_t i, std::string_view w)
{
    return i + w.size() <= t.size() && t.substr(i, w.size()) == w;
}

std::vector<std::string> words_of(const char* utf8)
{
    std::vector<std::string> out;
    std::string s = g(utf8);
    std::size_t p = 0;
    while (p < s.size()) {
        std::size_t e = s.find(' ', p);
        if (e == std::string::npos)
            e = s.size();
        // Skips the empty piece that two blanks in a row would give.
        if (e > p)
            out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

// The expansion order of the 115 words.
const char* const kWordOrder =
    "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 金 木 水 火 土 "
    "0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾 红双 红单 蓝双 蓝单 绿双 绿单 红 绿 蓝 "
    "大单 小单 大双 小双 大尾 小尾 合单 合双 合大 合小 大 小 "
    "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾 11合 12合 13合 "
    "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 0头单 1头单 2头单 3头单 4头单 "
    "0头双 1头双 2头双 3头双 4头双 0头 1头 2头 3头 4头 单 双 1段 2段 3段 4段 5段 6段 7段 "
    "3余0 3余1 3余2 4余0 4余1 4余2 4余3 6余0 6余1 6余2 6余3 6余4 6余5 "
    "7余0 7余1 7余2 7余3 7余4 7余5 7余6";

// One row describes a whole section. The two word lists are separate because the order that counts
// correctly is not always the order shown: the colours are counted 红 蓝 绿 and shown 红 绿 蓝.
struct Category {
    const char* name;
    // Whether full-width digits are converted before counting. Where it is false, a label with
    // digits matches its half-width spelling only.
    bool half_width;
    const char* labels; // display order
    const char* order;  // counting order, "-" before a word that is deleted
};

// Slot order 2..21.
const Category kCategories[] = {
    {"生肖", false, "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪", "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪"},
    {"五行", false, "金 木 水 火 土", "金 木 水 火 土"},
    {"尾数", true, "0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾", "0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾"},
    {"波色", false, "红 绿 蓝", "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 红 蓝 绿"},
    {"半波", false, "红单 红双 蓝单 蓝双 绿单 绿双", "红单 红双 蓝单 蓝双 绿单 绿双"},
    {"单双", false, "单 双",
     "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 -大单 -大双 -小单 -小双 -合单 -合双 -0头单 -1头单 -2头单 "
     "-3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 单 双"},
    {"大小", false, "大 小", "-大单 -大双 -小单 -小双 -大尾 -小尾 -合大 -合小 大 小"},
    {"半单双", false, "大单 小单 大双 小双", "大单 小单 大双 小双"},
    {"尾数大小", false, "大尾 小尾", "大尾 小尾"},
    {"合数单双", false, "合单 合双", "合单 合双"},
    {"合数大小", false, "合大 合小", "合大 合小"},
    {"合数", true, "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 11合 12合 13合",
     "-0合尾 -1合尾 -2合尾 -3合尾 -4合尾 -5合尾 -6合尾 -7合尾 -8合尾 -9合尾 11合 12合 13合 -11合 -12合 -13合 "
     "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合"},
    {"合尾", true, "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾",
     "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾"},
    {"头数", true, "0头 1头 2头 3头 4头",
     "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 0头 1头 2头 3头 4头"},
    {"半头", true, "0头单 0头双 1头单 1头双 2头单 2头双 3头单 3头双 4头单 4头双",
     "0头单 0头双 1头单 1头双 2头单 2头双 3头单 3头双 4头单 4头双"},
    {"段数", true, "1段 2段 3段 4段 5段 6段 7段", "1段 2段 3段 4段 5段 6段 7段"},
    {"模三类", false, "3余0 3余1 3余2", "3余0 3余1 3余2"},
    {"模四类", false, "4余0 4余1 4余2 4余3", "4余0 4余1 4余2 4余3"},
    {"模六类", false, "6余0 6余1 6余2 6余3 6余4 6余5", "6余0 6余1 6余2 6余3 6余4 6余5"},
    {"模七类", false, "7余0 7余1 7余2 7余3 7余4 7余5 7余6", "7余0 7余1 7余2 7余3 7余4 7余5 7余6"},
};

// Each pair is removed completely before the next is tried, so the order shows in crossed
// brackets: "(【x)】" loses "【x)】" first, and the "(" left over finds no partner.
const char* const kBrackets[14][2] = {
    {"【", "】"}, {"（", "）"}, {"〔", "〕"}, {"(", ")"}, {"[", "]"}, {"{", "}"}, {"<", ">"},
    {"《", "》"}, {"〖", "〗"}, {"〈", "〉"}, {"［", "］"}, {"｛", "｝"}, {"「", "」"}, {"『", "』"},
};

// Pads to two digits before widening: 3 gives ０３, while 12 and 123 keep their length.
std::string count_label(long long i)
{
    std::string label = std::to_string(i);
    if (i < 10)
        label.insert(label.begin(), '0');
    return gbk::to_full_width(label);
}

std::string stat_overall(std::string_view input, bool filter)
{
    // Numbers are compared in half-width digits, hence the conversion regardless of category.
    std::string t = expand_category_words(prepare(input, filter, true));
    int counts[50] = {};
    long long total = 0;
    for (int n = 1; n <= 49; ++n) {
        // One independent pass per number, so 101 counts for both 10 and 01.
        counts[n] = count(t, gbk::two_digits(n));
        total += counts[n];
    }
    std::string s = g("【综合统计】(总次数:") + gbk::to_full_width(std::to_string(total)) + g("次)\r\n");
    int line = 0;
    std::string zero;
    for (int n = 1; n <= 49; ++n)
        if (counts[n] == 0) {
            zero += gbk::two_digits(n) + " ";
            ++line;
        }
    if (line > 0)
        s += g("〖００次〗") + zero + g(" (共") + gbk::to_full_width(std::to_string(line)) + g("码)") + "\r\n";
    // The input length is a sufficient limit: a typed number or a word takes at least two bytes
    // and adds any one number at most once.
    const long long bound = (long long)input.size();
    for (long long i = 1; i <= bound; ++i) {
        line = 0;
        std::string nums;
        for (int n = 1; n <= 49; ++n)
            if (counts[n] == i) {
                nums += gbk::two_digits(n) + " ";
                ++line;
            }
        if (line > 0)
            s += g("〖") + count_label(i) + g("次〗") + nums + g(" (共") + gbk::to_full_width(std::to_string(line)) +
                 g("码)") + "\r\n";
    }
    return s;
}

std::string stat_category(const Category& c, std::string_view input, bool filter)
{
    std::string t = prepare(input, filter, c.half_width);
    std::vector<std::string> labels = words_of(c.labels);
    std::vector<long long> counts(labels.size(), 0);
    long long bound = -1;
    for (const std::string& step : words_of(c.order)) {
        // Deletion changes the text for all later steps. In the digit sums 11合 is counted, then
        // deleted, then 1合 is counted; without the deletion the text "11合 1合" would give 1合 two
        // hits instead of one.
        if (step[0] == '-') {
            t = remove(t, step.substr(1));
            continue;
        }
        // Fixed once, at the first word counted. Later steps can only shorten the text, so no
        // count exceeds it.
        if (bound < 0)
            bound = (long long)t.size();
        // Finds the display position of the word, since the counting order may differ.
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (labels[k] == step)
                counts[k] = count(t, step);
    }
    long long total = 0;
    for (long long n : counts)
        total += n;
    // A section without hits vanishes altogether, heading included. It also means that the limit
    // has been set once the lines below are built.
    if (total == 0)
        return "";
    std::string s = "\r\n" + g("【") + g(c.name) + g("统计】(总次数:") + gbk::to_full_width(std::to_string(total)) +
                    g("次)\r\n");
    std::string zero;
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (counts[k] == 0)
            zero += labels[k] + " ";
    // Left out when each label has a hit.
    if (!zero.empty())
        s += g("〖００次〗") + zero + "\r\n";
    for (long long i = 1; i <= bound; ++i) {
        std::string line;
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (counts[k] == i)
                line += labels[k] + " ";
        if (!line.empty())
            s += g("〖") + count_label(i) + g("次〗") + line + "\r\n";
    }
    return s;
}

} // namespace

// Replaces the words one after another, each in a full pass. Inserted groups hold only digits and
// blanks, so a later word finds nothing to match inside them. The word order matters: 红单 must go
// before 红 and 单, and 11合 before 1合.
std::string expand_category_words(std::string t)
{
    for (const std::string& w : words_of(kWordOrder)) {
        // Starts with a blank so that digits in front of the word cannot join the first number of
        // the group.
        std::string group = " ";
        for (int n : pikora::members_of(w))
            group += gbk::two_digits(n) + " ";
        std::string out;
        std::size_t i = 0;
        while (i < t.size()) {
            if (at(t, i, w)) {
                out += group;
                i += w.size();
            } else {
                std::size_t k = width_at(t, i);
                out.append(t, i, k);
                i += k;
            }
        }
        t = out;
    }
    return t;
}

// Returns the position counted from 1, in bytes, or -1 when the word is absent or empty.
int find(std::string_view text, std::string_view word)
{
    if (word.empty())
        return -1;
    for (std::size_t i = 0; i < text.size(); i += width_at(text, i))
        if (at(text, i, word))
            return int(i) + 1;
    return -1;
}

// Continues behind each hit, so hits do not overlap: 1111 holds 11 twice. The word must not be
// empty, because an empty match would not move the scan forward.
int count(std::string_view text, std::string_view word)
{
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (at(text, i, word)) {
            ++n;
            i += word.size();
        } else {
            i += width_at(text, i);
        }
    }
    return n;
}

// One pass over the original text. Pieces that become neighbours through a deletion are not looked
// at again: 大大单单 without 大单 leaves 大单.
std::string remove(std::string_view text, std::string_view word)
{
    if (word.empty())
        return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (at(text, i, word)) {
            i += word.size();
        } else {
            std::size_t k = width_at(text, i);
            out.append(text.substr(i, k));
            i += k;
        }
    }
    return out;
}

void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close)
{
    for (;;) {
        int a = find(text, open);
        int b = find(text, close);
        // Stops as well when the first closing bracket stands before the first opening one, even
        // if a proper pair follows later in the text.
        if (a < 0 || b < 0 || b < a)
            return;
        // Both positions count from 1: in "x(y)" they are 2 and 4, so the cut starts at offset 1
        // and is 4 + 1 - 2 = 3 bytes long.
        std::string cut = text.substr(std::size_t(a - 1), std::size_t(b + int(close.size()) - a));
        // Deletes each identical run at once, so "(a)(a)(b)" takes two rounds. The text gets
        // shorter in each round, which ends the loop.
        text = remove(text, cut);
    }
}

// The order of the steps matters. Brackets are matched on the characters as typed, where
// full-width and half-width brackets are separate pairs, and only afterwards are characters
// simplified and digits narrowed.
std::string prepare(std::string_view input, bool filter, bool half_width)
{
    std::string t = std::string(input) + "\r\n\r\n";
    if (filter)
        for (const auto& pair : kBrackets)
            strip_bracket_pair(t, g(pair[0]), g(pair[1]));
    t = pikora::to_simplified_chinese(t);
    if (half_width)
        t = gbk::to_half_width(t);
    return t;
}

std::array<std::string, 21> sections(std::string_view input, bool filter)
{
    std::array<std::string, 21> s;
    s[0] = stat_overall(input, filter);
    // The table holds the 20 categories in section order, shifted by one because the overall
    // section takes the first place.
    for (std::size_t k = 0; k < 20; ++k)
        s[k + 1] = stat_category(kCategories[k], input, filter);
    return s;
}

std::string run_statistics(std::string_view input, bool filter)
{
    std::string report;
    // Plain joining is enough, since a category section begins with its own line break and an
    // empty one adds nothing.
    for (const std::string& s : sections(input, filter))
        report += s;
    return report;
}

} // namespace stat_reference
