/*
 * Builds GBK text of a requested size out of random lines, the same again for the same seed and
 * standard library. Each public function works through a Writer of its own, whose generator and
 * issue counter carry on from line to line, and adds lines until the size is reached. The bracket
 * and open-note variants slip extra notes in at even distances, while the traditional variant
 * rewrites finished realistic text in place. Random choices all go through Writer::pick, so
 * adding, dropping or reordering a call changes the text that follows.
 */
#include "stat_text_generator.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/category_words.h"
#include "core/stats/simplify_table.h"
#include "core/stats/bracket_filter.h"

#include <array>

#include <cstdio>
#include <random>
#include <vector>

namespace stat_text {
namespace {

// Literals here are UTF-8 but the output is GBK, so the Chinese ones pass through this; digits,
// blanks and CR LF are the same bytes in both.
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

class Writer {
public:
    explicit Writer(unsigned seed) : rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // "2020001 20200102 05 12 23 34 41 46 08 蛇 火"
    void draw_line(std::string& out)
    {
        ++issue_;
        char head[32];
        // A year holds 150 issues and the years wrap after 21, so issue numbers repeat after 3150
        // draw lines. The first line has issue_ 1 and starts 2000002 20000202; issue_ 150 gives
        // 2001001. Days stop at 28, which every month has.
        std::snprintf(head, sizeof head, "%04d%03d %04d%02d%02d", 2000 + issue_ / 150 % 21, issue_ % 150 + 1,
                      2000 + issue_ / 150 % 21, issue_ % 12 + 1, issue_ % 28 + 1);
        out += head;
        for (int k = 0; k < 7; ++k) {
            out += ' ';
            out += gbk::two_digits(pick(1, 49));
        }
        int special = pick(1, 49);
        const pikora::NumberRecord& r = pikora::attributes_of(special);
        out += ' ';
        out += r.animal;
        out += ' ';
        out += r.element;
        out += "\r\n";
    }

    // "08 双 小 合双 合大 大尾 " + CR LF
    void input_line(std::string& out)
    {
        int x = pick(1, 49);
        // The digits and their sum decide the last three words: 34 gives 3, 4 and 7, so its line
        // is 双 大 合单 合大 小尾.
        int t = x / 10, u = x % 10, s = t + u;
        out += gbk::two_digits(x) + " ";
        out += (x % 2 == 0 ? dbl_ : sgl_) + " ";
        out += (x >= 25 ? big_ : small_) + " ";
        out += (s % 2 == 0 ? sum_even_ : sum_odd_) + " ";
        out += (s >= 7 ? sum_big_ : sum_small_) + " ";
        out += (u >= 5 ? tail_big_ : tail_small_) + " \r\n";
    }

    // Label-button clicks and a number run.
    void word_line(std::string& out)
    {
        const auto& words = pikora::category_words();
        int n = pick(5, 20);
        for (int k = 0; k < n; ++k) {
            if (pick(0, 3) == 0)
                out += gbk::two_digits(pick(1, 49));
            else
                out += words[std::size_t(pick(0, int(words.size()) - 1))].text;
            out += ' ';
        }
        if (pick(0, 4) == 0) {
            int a = pick(1, 45);
            // The bound is drawn afresh at each test, so a run has 2 to 4 numbers; one that starts
            // at 45 ends at 48 at the latest, still within 1 to 49.
            for (int k = a; k < a + pick(2, 4); ++k)
                out += gbk::two_digits(k) + " ";
        }
        out += "\r\n";
    }

    void note(std::string& out)
    {
        out += pick(0, 1) ? g("【第") + std::to_string(2020000 + pick(1, 150)) + g("期】")
                          : "(" + g("备注") + std::to_string(pick(1, 49)) + ")";
    }

    void line(std::string& out)
    {
        int k = pick(0, 9);
        if (k < 4)
            draw_line(out);
        else if (k < 7)
            input_line(out);
        else
            word_line(out);
        // The note comes after the line's CR LF and brings no line end, so it stands at the head
        // of the next line.
        if (pick(0, 19) == 0)
            note(out);
    }

private:
    std::mt19937 rng_;
    int issue_ = 0;
    std::string sgl_ = g("单"), dbl_ = g("双"), big_ = g("大"), small_ = g("小");
    std::string sum_odd_ = g("合单"), sum_even_ = g("合双"), sum_big_ = g("合大"), sum_small_ = g("合小");
    std::string tail_big_ = g("大尾"), tail_small_ = g("小尾");
};

} // namespace

std::string realistic_draw_text(std::size_t bytes, unsigned seed)
{
    Writer w(seed);
    std::string out;
    out.reserve(bytes + 256);
    while (out.size() < bytes)
        w.line(out);
    return out;
}

std::string bracket_heavy_text(std::size_t bytes, std::size_t distinct_runs, unsigned seed)
{
    Writer w(seed);
    const auto& pairs = pikora::bracket_pairs();
    std::string out;
    out.reserve(bytes + 256);
    // Dividing by one more than the count keeps the last mark before the end and allows a count of
    // 0: 1000 bytes and 9 notes put the marks at 100, 200 and so on to 900.
    const std::size_t every = bytes / (distinct_runs + 1);
    std::size_t next_note = every, made = 0;
    while (out.size() < bytes) {
        w.line(out);
        // A loop, because one line can pass several marks when they lie close together. The
        // running number in each note keeps the notes distinct.
        while (made < distinct_runs && out.size() >= next_note) {
            const auto& p = pairs[made % pairs.size()];
            std::string inner = g("注") + std::to_string(made) + " " + gbk::two_digits(w.pick(1, 49));
            int shape = w.pick(0, 19);
            if (shape == 0) // nested in a pair of its own kind
                out += p.first + g("甲") + p.first + inner + p.second + g("乙") + p.second;
            else if (shape == 1) // left open
                out += p.first + inner;
            else
                out += p.first + inner + p.second;
            out += ' ';
            ++made;
            next_note += every;
        }
    }
    return out;
}

std::string open_notes_text(std::size_t bytes, std::size_t notes, unsigned seed)
{
    Writer w(seed);
    std::string out;
    out.reserve(bytes + 256);
    const std::size_t every = bytes / (notes + 1);
    std::size_t next_note = every, made = 0;
    const std::string inner = g("【注】");
    while (out.size() < bytes) {
        w.line(out);
        while (made < notes && out.size() >= next_note) {
            // The inner note closes itself, so the outer 【 stays open, as in 【第2000001期【注】.
            out += g("【第") + std::to_string(2000001 + made) + g("期") + inner + " ";
            ++made;
            next_note += every;
        }
    }
    return out;
}

std::string traditional_draw_text(std::size_t bytes, unsigned seed)
{
    // One traditional form per simplified character, the first in code order.
    static const std::array<std::uint16_t, 65536> traditional = [] {
        std::array<std::uint16_t, 65536> t{};
        for (std::size_t k = 0; k < pikora::kSimplifyPairCount; ++k) {
            const pikora::SimplifyPair& p = pikora::kSimplifyPairs[k];
            // Zero means no form is known yet, so the first pair for a character wins and later
            // ones are passed over.
            if (!t[p.to])
                t[p.to] = p.from;
        }
        return t;
    }();
    std::string out = realistic_draw_text(bytes, seed);
    for (std::size_t i = 0; i < out.size();) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        // Two-byte characters are stepped over whole, so a trail byte is not taken for a lead
        // byte. A lone high byte at the end stays as it is.
        if (c < 0x80 || i + 1 >= out.size()) {
            ++i;
            continue;
        }
        unsigned code = unsigned(c) << 8 | static_cast<unsigned char>(out[i + 1]);
        if (std::uint16_t from = traditional[code]) {
            // Both forms take two bytes, so the text keeps its size and later positions stay
            // valid.
            out[i] = char(from >> 8);
            out[i + 1] = char(from & 0xFF);
        }
        i += 2;
    }
    return out;
}

} // namespace stat_text
