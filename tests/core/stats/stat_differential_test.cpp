// The engine against the plain reference on seeded random inputs.
#include "stat_reference.h"
#include "stat_text_generator.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/bracket_filter.h"
#include "core/stats/category_words.h"
#include "core/stats/simplify_table.h"
#include "core/stats/statistics.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string G(const char* utf8) { return gbk::from_utf8(utf8); }

// Inputs built from the pieces that matter to the counts: numbers in both
// digit forms, every word (also with full-width digits and traditional
// characters), brackets of every pair, stray GBK characters and bytes, line
// breaks and blanks; glued together or separated.
class RandomInput {
public:
    explicit RandomInput(unsigned seed) : rng_(seed)
    {
        for (const auto& w : pikora::category_words())
            words_.push_back(w.text);
        for (const char* t : {"龍", "單", "雙", "紅", "綠", "藍", "豬", "雞", "馬", "頭", "餘", "段", "尾", "合",
                              "波", "注", "第", "期", "甲", "乙", "　", "☆", "★", "～", "。"})
            extra_.push_back(G(t));
        for (const auto& p : pikora::bracket_pairs()) {
            opens_.push_back(p.first);
            closes_.push_back(p.second);
        }
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string token()
    {
        switch (pick(0, 13)) {
        case 0:
        case 1:
            return gbk::two_digits(pick(0, 99));
        case 2:
            return gbk::to_full_width(gbk::two_digits(pick(1, 49)));
        case 3:
        case 4:
        case 5:
            return words_[std::size_t(pick(0, int(words_.size()) - 1))];
        case 6: { // a word with full-width digits
            std::string w = words_[std::size_t(pick(17, int(words_.size()) - 1))];
            return pick(0, 1) ? gbk::to_full_width(w) : w;
        }
        case 7:
            return extra_[std::size_t(pick(0, int(extra_.size()) - 1))];
        case 8: { // a bracketed run, sometimes nested or left open
            std::size_t p = std::size_t(pick(0, 13));
            std::string inner = pick(0, 2) ? token() : opens_[p] + token() + closes_[p];
            int shape = pick(0, 5);
            if (shape == 0)
                return opens_[p] + inner;
            if (shape == 1)
                return inner + closes_[p];
            return opens_[p] + inner + closes_[p];
        }
        case 9:
            return pick(0, 1) ? opens_[std::size_t(pick(0, 13))] : closes_[std::size_t(pick(0, 13))];
        case 10: { // any two-byte code, also with an ASCII trail byte
            std::string s;
            s += char(pick(0x81, 0xFE));
            s += char(pick(0x40, 0xFE));
            return s;
        }
        case 11: { // a raw byte, a lone lead byte among them
            std::string s(1, char(pick(0, 3) ? pick(0x21, 0x7E) : pick(0x80, 0xFF)));
            return s;
        }
        case 12:
            return pick(0, 1) ? "\r\n" : "\n";
        default:
            return std::string(std::size_t(pick(1, 3)), ' ');
        }
    }

    std::string text(int tokens)
    {
        std::string s;
        bool glue = pick(0, 2) == 0;
        for (int k = 0; k < tokens; ++k) {
            s += token();
            if (!glue && pick(0, 3))
                s += ' ';
        }
        return s;
    }

private:
    std::mt19937 rng_;
    std::vector<std::string> words_, extra_, opens_, closes_;
};

void expect_same_sections(const std::string& input, bool filter)
{
    pikora::StatSectionText got = pikora::stat_sections(input, filter);
    std::array<std::string, 21> want = stat_reference::sections(input, filter);
    for (std::size_t k = 0; k < want.size(); ++k)
        ASSERT_EQ(got[k], want[k]) << "slot " << k + 1 << ", filter " << filter << ", input as text: "
                                   << gbk::to_utf8(input);
}

// The engine is pinned on the worked examples; the reference must give the
// same there, or both would share a misreading that random inputs never show.
TEST(StatDifferential, ReferenceOnTheWorkedExamples)
{
    EXPECT_EQ(stat_reference::expand_category_words(stat_reference::prepare(G("鼠 01"), false, true)),
              G(" 01 13 25 37 49  01\r\n\r\n"));
    EXPECT_EQ(stat_reference::remove(G("大大单单"), G("大单")), G("大单"));
    EXPECT_EQ(stat_reference::count("\xB0\xB4\xF3\xA1", G("大")), 0);

    for (const char* in : {"甲【注】乙【注】丙", "【a【b】c】", "(【x)】", "】x【y】z", "】x【y】z(n)", "(a)(a)(b)",
                           "(x(y)z)", "a（b）c〔d〕e[f]g{h}i<j>k", "《a》〖b〗〈c〉［d］｛e｝「f」『g』"}) {
        std::string want = G(in) + "\r\n\r\n", got = want;
        for (const auto& p : pikora::bracket_pairs())
            stat_reference::strip_bracket_pair(want, p.first, p.second);
        pikora::strip_bracket_pairs(got);
        EXPECT_EQ(want, got) << in;
    }

    for (const char* in :
         {"", "abc", "鼠 01", "龍", "紅單", "豬", "红单", "大尾", "11合", "10合", "红波", "０１", "101", "2020", "0101",
          "【第1期】05 (备注12) 06", "【注09】01", "大尾 小尾 大尾", "大尾大尾", "01 单 小 合单 红单", "11合 1合 1合尾",
          "蓝 红", "大单 大 合大 大尾 小", "大大单单", "10合 1合 110合 111合", "11合11合11合11合11合", "鼠标 老鼠",
          "11段", "10尾 0合尾", "３尾 3尾", "３余０ 3余0", "０头单", "1合尾 1合"}) {
        expect_same_sections(G(in), false);
        expect_same_sections(G(in), true);
    }
}

TEST(StatDifferential, RandomInputs)
{
    RandomInput gen(20200125);
    for (int n = 0; n < 3000; ++n) {
        std::string input = gen.text(gen.pick(0, 40));
        expect_same_sections(input, n % 2 == 0);
        if (HasFatalFailure())
            return;
    }
}

// The engine's filter over all 14 pairs against the literal pass loop.
void expect_filter_agrees(const std::string& text)
{
    std::string want = text, got = text;
    for (const auto& p : pikora::bracket_pairs())
        stat_reference::strip_bracket_pair(want, p.first, p.second);
    pikora::strip_bracket_pairs(got);
    ASSERT_EQ(got, want) << "text: " << gbk::to_utf8(text);
}

TEST(StatDifferential, BracketFilterOnRandomTexts)
{
    RandomInput gen(7);
    for (int n = 0; n < 3000; ++n) {
        std::string text = gen.text(gen.pick(0, 60)) + "\r\n\r\n";
        ASSERT_NO_FATAL_FAILURE(expect_filter_agrees(text));
    }
}

TEST(StatDifferential, BracketPassesWithFewCharacters)
{
    // Dense texts of one pair and a few letters, where cuts repeat, nest and
    // meet again after a deletion.
    std::mt19937 rng(99);
    const std::string alphabet[] = {"(", ")", "a", "b", "(", ")"};
    const auto& p = pikora::bracket_pairs()[0];
    const std::string wide[] = {p.first, p.second, "a", "b", p.first, p.second};
    for (int n = 0; n < 4000; ++n) {
        const std::string* chars = n % 2 ? wide : alphabet;
        std::string open = n % 2 ? p.first : "(", close = n % 2 ? p.second : ")";
        std::string text;
        int len = int(rng() % 24);
        for (int k = 0; k < len; ++k)
            text += chars[rng() % 6];
        std::string want = text, got = text;
        stat_reference::strip_bracket_pair(want, open, close);
        pikora::strip_bracket_pair(got, open, close);
        ASSERT_EQ(got, want) << "text: " << gbk::to_utf8(text);
        // Only one pair's brackets stand in it, so all 14 pairs cut the same.
        ASSERT_EQ(pikora::without_ranges(text, pikora::bracket_cuts(text, pikora::find_brackets(text))), want)
            << "text: " << gbk::to_utf8(text);
    }
}

TEST(StatDifferential, BracketPassesOfLongerBrackets)
{
    // Brackets of more than one character, or the same on both sides, take
    // the pass loop as written.
    std::mt19937 rng(5);
    const std::pair<std::string, std::string> pairs[] = {{"<<", ">>"}, {"|", "|"}, {G("【注"), G("】")}, {"(", G("））")}};
    const std::string letters[] = {"<", ">", "|", "a", G("【"), G("注"), G("】"), "(", G("）")};
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        const int len = int(rng() % 30);
        for (int k = 0; k < len; ++k)
            text += letters[rng() % std::size(letters)];
        const auto& [open, close] = pairs[n % std::size(pairs)];
        std::string want = text, got = text;
        stat_reference::strip_bracket_pair(want, open, close);
        pikora::strip_bracket_pair(got, open, close);
        ASSERT_EQ(got, want) << "text: " << gbk::to_utf8(text);
    }
}

TEST(StatDifferential, DenseBracketTexts)
{
    // Longer texts of two pairs and few letters: open prefixes before a
    // shared inner run, repeats, nesting across the pairs.
    std::mt19937 rng(2020);
    const auto& pairs = pikora::bracket_pairs();
    const std::string chars[] = {"(", ")", pairs[0].first, pairs[0].second, "a", "b", "(a)", "(b", "\r\n"};
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        int len = 20 + int(rng() % 180);
        for (int k = 0; k < len; ++k)
            text += chars[rng() % 9];
        text += "\r\n\r\n";
        ASSERT_NO_FATAL_FAILURE(expect_filter_agrees(text));
    }
}

TEST(StatDifferential, LaterTailsThatAreCuts)
{
    // Runs left open before a copy of a cut. After a piece without an open
    // the copy goes and what was open before it joins the next piece, where
    // it may meet a cut again; before it, the copy of a later cut goes with
    // the run and that of an earlier one changes the run.
    std::mt19937 rng(31);
    const auto& pairs = pikora::bracket_pairs();
    const std::string chars[] = {"(a)", "(b)", "(ab)", ")", "(", "(a", "a", "b", "(" + pairs[1].first + "a)",
                                 pairs[1].first, pairs[1].second, "\r\n"};
    const char* starts[] = {"(a)(b)(ab)) ", "(a)) ", "(x (a)(a)(b)) ", "(a (b)(b)) ", ""};
    for (int n = 0; n < 8000; ++n) {
        std::string text = starts[n % std::size(starts)];
        const int len = 4 + int(rng() % 40);
        for (int k = 0; k < len; ++k)
            text += chars[rng() % (n % 2 ? 8 : std::size(chars))];
        text += "\r\n\r\n";
        ASSERT_NO_FATAL_FAILURE(expect_filter_agrees(text));
    }
}

TEST(StatDifferential, GlueOfWords)
{
    // Words run together without separators, where expansion order and
    // deletions meet.
    RandomInput gen(3);
    const auto& words = pikora::category_words();
    for (int n = 0; n < 1500; ++n) {
        std::string s;
        int k = gen.pick(1, 12);
        for (int i = 0; i < k; ++i) {
            int r = gen.pick(0, 9);
            if (r < 6)
                s += words[std::size_t(gen.pick(0, 114))].text;
            else if (r < 8)
                s += std::to_string(gen.pick(0, 13));
            else
                s += G(r == 8 ? "合" : "头");
        }
        expect_same_sections(s, false);
        if (HasFatalFailure())
            return;
    }
}

TEST(StatDifferential, RealisticTexts)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::string text = stat_text::realistic_draw_text(6000, seed);
        expect_same_sections(text, seed % 2 == 1);
        std::string noted = stat_text::bracket_heavy_text(6000, 60, seed);
        expect_same_sections(noted, true);
        if (HasFatalFailure())
            return;
    }
}

// Every traditional form of a word's characters, from the build's table.
std::string traditional_forms(const std::string& gbk_word, std::mt19937& rng)
{
    static const std::vector<std::vector<std::uint16_t>> forms = [] {
        std::vector<std::vector<std::uint16_t>> f(65536);
        for (std::size_t k = 0; k < pikora::kSimplifyPairCount; ++k)
            f[pikora::kSimplifyPairs[k].to].push_back(pikora::kSimplifyPairs[k].from);
        return f;
    }();
    std::string out;
    for (std::size_t i = 0; i < gbk_word.size();) {
        const std::size_t w = gbk::char_width(gbk_word, i);
        if (w == 2) {
            const unsigned code = unsigned(static_cast<unsigned char>(gbk_word[i])) << 8 |
                                  static_cast<unsigned char>(gbk_word[i + 1]);
            const auto& f = forms[code];
            if (!f.empty() && rng() % 3) {
                const std::uint16_t t = f[rng() % f.size()];
                out += char(t >> 8);
                out += char(t & 0xFF);
                i += 2;
                continue;
            }
        }
        out.append(gbk_word, i, w);
        i += w;
    }
    return out;
}

// Words in every written form: traditional characters, full-width digits,
// glued to digits and to each other, and brackets of every pair around,
// inside and between them, nested, left open, closed twice and crossing
// another pair.
std::string mixed_text(std::mt19937& rng, int tokens)
{
    const auto& words = pikora::category_words();
    const auto& pairs = pikora::bracket_pairs();
    static const std::vector<std::string> extra = {
        G("　"), G("☆"), G("★"), G("～"), G("０"), G("９"), G("（"), G("）"), G("注"), "\r\n", " ", "~", "*", "\xA3\xA1",
    };
    std::string s;
    for (int k = 0; k < tokens; ++k) {
        const unsigned r = rng() % 16;
        const auto& pair = pairs[rng() % pairs.size()];
        if (r < 5) {
            std::string w = words[rng() % words.size()].text;
            if (rng() % 2)
                w = traditional_forms(w, rng);
            if (rng() % 4 == 0)
                w = gbk::to_full_width(w);
            s += w;
        } else if (r < 8) {
            s += std::to_string(rng() % 120);
        } else if (r < 10) {
            s += rng() % 2 ? pair.first : pair.second;
        } else if (r == 10) { // a word split by a note
            const std::string& w = words[17 + rng() % (words.size() - 17)].text;
            const std::size_t cut = gbk::char_width(w, 0);
            s += w.substr(0, cut) + pair.first + std::to_string(rng() % 10) + pair.second + w.substr(cut);
        } else if (r == 11) { // nested or crossing
            const auto& other = pairs[rng() % pairs.size()];
            s += pair.first + "1" + other.first + G("合") + pair.second + "2" + other.second;
        } else if (r == 12) {
            s += extra[rng() % extra.size()];
        } else if (r == 13) { // a two-byte code of any kind, an ASCII trail byte too
            s += char(0x81 + rng() % 0x7E);
            s += char(0x40 + rng() % 0xBF);
        } else {
            s += ' ';
        }
    }
    return s;
}

TEST(StatDifferential, MixedFormsOverManySeeds)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 rng(seed * 7919);
        for (int n = 0; n < 200; ++n) {
            const std::string input = mixed_text(rng, int(rng() % 48));
            expect_same_sections(input, false);
            expect_same_sections(input, true);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(StatDifferential, BracketsThatJoinWords)
{
    // The filter takes out whole characters: what stood on the two sides of
    // a cut meets, across as many cuts as it reaches.
    for (const char* in : {"1【x】合", "1【a】1【b】合", "大【注】单", "红(x)单 蓝(y)双", "1(a)1(b)1合", "0头【x】单",
                           "0【1】1", "(1【x】)合", "【(】)", "(【)】", "【a【b】c】", "】】【", "((((x)", "1((x)2)合",
                           "3余(1)0 3余【】1", "11【】合 1【1】合", "鼠【注】01【注】02", "〖01〗合 02", "《1》1合",
                           "「大」单『小』双", "(a)(a)(b)1合", "【1合】【1合】 1【1合】合", "1【x】【y】合", "1【x】 【y】合",
                           "１【x】合 ３(y)余0", "紅【x】單 龍(y)", "<1>2<3>合", "[a{b]c}d", "{1}{2}{1}合 {1}",
                           "(a) (b(a) c) 1合"}) {
        expect_same_sections(G(in), true);
        expect_same_sections(G(in), false);
    }
}

TEST(StatDifferential, DenseBracketsAmongWords)
{
    // Few characters, so that cuts repeat, nest and join runs of words.
    const std::string chars[] = {"(", ")", G("【"), G("】"), "1", G("合"), G("大"), G("单"), "0", G("头"), " ", G("尾")};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 300; ++n) {
            std::string text;
            const int len = 4 + int(rng() % 60);
            for (int k = 0; k < len; ++k)
                text += chars[rng() % std::size(chars)];
            expect_same_sections(text, true);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(StatDifferential, LongRuns)
{
    // Runs of word characters longer than any kept one, in both forms.
    std::mt19937 rng(42);
    const auto& words = pikora::category_words();
    for (int n = 0; n < 40; ++n) {
        std::string run;
        const int len = 5 + int(rng() % 120);
        for (int k = 0; k < len; ++k) {
            const unsigned r = rng() % 4;
            run += r == 0 ? std::to_string(rng() % 50) : r == 1 ? G("０１") : words[rng() % words.size()].text;
        }
        expect_same_sections(run, n % 2 == 0);
        if (HasFatalFailure())
            return;
    }
    std::string digits;
    for (int k = 0; k < 3000; ++k)
        digits += char('0' + rng() % 5);
    expect_same_sections(digits + G("合") + digits, true);
    std::string glued;
    for (int k = 0; k < 400; ++k)
        glued += G(k % 3 ? "大单" : "1合");
    expect_same_sections(glued, false);
}

TEST(StatDifferential, TraditionalTexts)
{
    for (unsigned seed = 1; seed <= 2; ++seed) {
        const std::string text = stat_text::traditional_draw_text(5000, seed);
        expect_same_sections(text, seed == 1);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
