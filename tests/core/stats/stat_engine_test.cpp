// The statistics report pinned byte for byte on the worked examples.
#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/category_words.h"
#include "core/stats/simplified_chinese.h"
#include "core/stats/statistics.h"
#include "core/stats/bracket_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

using namespace pikora;

// The sources are UTF-8 while the code under test works on GBK bytes, so an expected or input
// string with Chinese characters goes through this conversion before use.
std::string G(const char* utf8) { return gbk::from_utf8(utf8); }

// The conversion back to UTF-8 sits in the streamed message, which gtest evaluates on a mismatch
// only. The first argument is then evaluated a second time, so it must be an expression without
// side effects.
#define EXPECT_GBK(actual, utf8) EXPECT_EQ((actual), G(utf8)) << "as text: " << gbk::to_utf8(actual)

// Indexes into the array of sections that stat_sections returns, from 0 for the overall section to
// 20 for the remainders by 7. The order has to match the section order of the report; an
// enumerator inserted in the middle shifts those after it onto the wrong sections.
enum Slot {
    kOverall = 0, kZodiac, kElements, kTail, kWave, kHalfWave, kParity, kSize, kSizeParity, kTailSize,
    kSumParity, kSumSize, kSum, kSumTail, kHead, kHalfHead, kSegment, kMod3, kMod4, kMod6, kMod7,
};

std::string section(const char* utf8_input, Slot slot, bool filter = false)
{
    return stat_sections(G(utf8_input), filter)[slot];
}

// The overall section for the given counts, written out the way the report
// writes it (the worked examples below pin this form).
std::string overall(const std::map<int, int>& counts)
{
    // Each number carries its own trailing blank and the total starts with another, so two blanks
    // stand before "(共". The expected bytes depend on both.
    auto line = [](const std::string& head, const std::vector<int>& numbers) {
        std::string s = head;
        for (int n : numbers)
            s += gbk::two_digits(n) + " ";
        return s + G(" (共") + gbk::full_width_digits((long long)numbers.size()) + G("码)") + "\r\n";
    };
    // Grouping by count in an ordered map gives the lines in ascending order of count, and filling
    // it from 1 to 49 keeps the numbers of a line ascending too. Counts that no number has get no
    // entry and therefore no line.
    std::map<int, std::vector<int>> by_count;
    int total = 0;
    for (int n = 1; n <= 49; ++n) {
        auto it = counts.find(n);
        // A number missing from the map counts as 0, so overall({}) yields a single zero line with
        // all 49 numbers.
        int c = it == counts.end() ? 0 : it->second;
        by_count[c].push_back(n);
        total += c;
    }
    std::string s = G("【综合统计】(总次数:") + gbk::full_width_digits(total) + G("次)\r\n");
    for (auto& [c, numbers] : by_count)
        s += line(G("〖") + gbk::to_full_width(c < 10 ? "0" + std::to_string(c) : std::to_string(c)) + G("次〗"),
                  numbers);
    return s;
}

// Starts from a plain list and increments per entry, so a number listed twice would be expected
// twice. The lists passed in hold distinct numbers.
std::map<int, int> each_once(const std::vector<int>& numbers)
{
    std::map<int, int> m;
    for (int n : numbers)
        ++m[n];
    return m;
}

// ---- the run and the report ----

TEST(StatReport, EmptyInputIsTheOverallSectionAlone)
{
    std::string all;
    for (int n = 1; n <= 49; ++n)
        all += gbk::two_digits(n) + " ";
    EXPECT_EQ(run_statistics("", false),
              G("【综合统计】(总次数:０次)\r\n〖００次〗") + all + G(" (共４９码)\r\n"));
    // Neither letters nor the filter flag may add anything here: a category section whose total is
    // 0 is left out entirely, which leaves just the overall section.
    EXPECT_EQ(run_statistics("abc", true), run_statistics("", false));
}

TEST(StatReport, MouseAndOneWorkedExample)
{
    const char* overall_section =
        "【综合统计】(总次数:６次)\r\n〖００次〗02 03 04 05 06 07 08 09 10 11 12 14 15 16 17 18 19 20 21 22 23 24 "
        "26 27 28 29 30 31 32 33 34 35 36 38 39 40 41 42 43 44 45 46 47 48  (共４４码)\r\n〖０１次〗13 25 37 49  "
        "(共４码)\r\n〖０２次〗01  (共１码)\r\n";
    // The word 鼠 stands for 01 13 25 37 49 and the typed 01 adds one more, so 01 reaches 2, the
    // other four reach 1 and the total is 6. The lines cover 44 + 4 + 1 = 49 numbers.
    EXPECT_GBK(section("鼠 01", kOverall), overall_section);
    // In the category section the word itself is counted, not its numbers, so the total is 1 and
    // the typed 01 plays no part. That section brings its own leading line break, which is the
    // blank line between the two.
    EXPECT_EQ(run_statistics(G("鼠 01"), false),
              G(overall_section) + G("\r\n【生肖统计】(总次数:１次)\r\n〖００次〗牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 \r\n"
                                     "〖０１次〗鼠 \r\n"));
}

TEST(StatReport, CountLabelsAreFullWidthWithAZeroBelowTen)
{
    // The repeats 3, 12 and 123 give a label that needs a leading zero, one that has two digits
    // already and one with three. The word total is 3 + 12 + 123 = 138. The number total is 3 x 5
    // + 12 x 4 + 123 x 4 = 555, because 鼠 has five numbers and the other two animals have four
    // each.
    std::string in;
    for (int k = 0; k < 3; ++k)
        in += G("鼠 ");
    for (int k = 0; k < 12; ++k)
        in += G("牛 ");
    for (int k = 0; k < 123; ++k)
        in += G("虎 ");
    StatSectionText s = stat_sections(in, false);
    EXPECT_GBK(s[kZodiac], "\r\n【生肖统计】(总次数:１３８次)\r\n〖００次〗兔 龙 蛇 马 羊 猴 鸡 狗 猪 \r\n"
                           "〖０３次〗鼠 \r\n〖１２次〗牛 \r\n〖１２３次〗虎 \r\n");
    EXPECT_GBK(s[kOverall],
               "【综合统计】(总次数:５５５次)\r\n〖００次〗02 03 04 05 06 07 08 09 10 14 15 16 17 18 19 20 21 22 "
               "26 27 28 29 30 31 32 33 34 38 39 40 41 42 43 44 45 46  (共３６码)\r\n"
               "〖０３次〗01 13 25 37 49  (共５码)\r\n〖１２次〗12 24 36 48  (共４码)\r\n"
               "〖１２３次〗11 23 35 47  (共４码)\r\n");
}

TEST(StatReport, DigitSumStandsBeforeDigitSumTail)
{
    // The words are typed in the opposite order on purpose: the position in the report comes from
    // the section order, not from the input.
    std::string report = run_statistics(G("1合尾 1合"), false);
    std::size_t sum = report.find(G("【合数统计】")), tail = report.find(G("【合尾统计】"));
    // Both searches must succeed before the comparison, since npos is the largest size_t and a
    // missing tail section would otherwise pass as standing later.
    ASSERT_NE(sum, std::string::npos);
    ASSERT_NE(tail, std::string::npos);
    EXPECT_LT(sum, tail);
}

TEST(StatReport, TraditionalWordsCountAsSimplifiedEverywhere)
{
    EXPECT_GBK(section("龍", kZodiac), "\r\n【生肖统计】(总次数:１次)\r\n〖００次〗鼠 牛 虎 兔 蛇 马 羊 猴 鸡 狗 猪 \r\n"
                                        "〖０１次〗龙 \r\n");
    EXPECT_GBK(section("紅單", kHalfWave), "\r\n【半波统计】(总次数:１次)\r\n〖００次〗红双 蓝单 蓝双 绿单 绿双 \r\n"
                                           "〖０１次〗红单 \r\n");
    // Conversion has to happen before the word expansion as well as before the category count: 豬
    // becomes 猪, and only then does it stand for 02 14 26 38.
    EXPECT_EQ(section("豬", kOverall), overall(each_once({2, 14, 26, 38})));
}

TEST(StatReport, CharacterStartsOnly)
{
    // The trail byte of the first character and the lead byte of the second
    // spell 大 (B4 F3), which is no match.
    std::string text = "\xB0\xB4\xF3\xA1";
    // Guards the premise of the test: the two middle bytes really do spell the word, so a plain
    // byte search would find it while a search by characters must not.
    ASSERT_EQ(text.substr(1, 2), G("大"));
    StatSectionText s = stat_sections(text, false);
    // A falsely found 大 would show twice, as a size section that should be absent and as 25 to 49
    // in the overall section.
    EXPECT_EQ(s[kSize], "");
    EXPECT_EQ(s[kOverall], overall({}));
}

// ---- bracket filter ----

TEST(BracketFilter, CutsAndPasses)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"甲【注】乙【注】丙", "甲乙丙"},      // both in one pass
        {"【a【b】c】", "c】"},                // nested: the inner run with its opening part
        {"(【x)】", "("},                      // pair 1 first, then "(" finds no close
        {"】x【y】z", "】x【y】z"},            // close before open: pair done
        {"】x【y】z(n)", "】x【y】z"},         // ... and the later pairs still go
        {"(a)(a)(b)", ""},                     // two passes of pair 4
        {"a（b）c〔d〕e[f]g{h}i<j>k", "acegik"},
        {"《a》〖b〗〈c〉［d］｛e｝「f」『g』", ""},
        {"(x(y)z)", "z)"},
    };
    // The filter removes from the first opening bracket to the first closing one and then looks
    // again. In "(x(y)z)" the first cut is "(x(y)", leaving "z)", which has no opening bracket any
    // more and stays. The line breaks appended to the input must survive each case.
    for (const Case& c : cases) {
        std::string t = G(c.in) + "\r\n\r\n";
        strip_bracket_pairs(t);
        EXPECT_GBK(t, (std::string(c.out) + "\r\n\r\n").c_str()) << c.in;
    }
}

TEST(BracketFilter, NoteNumbersAreNotCounted)
{
    // With the filter on, both bracketed notes vanish and 05 and 06 remain. With it off, the 12 of
    // the note counts, but the lone 1 in 第1期 does not, because numbers are matched as two digits.
    EXPECT_EQ(section("【第1期】05 (备注12) 06", kOverall, true), overall(each_once({5, 6})));
    EXPECT_EQ(section("【第1期】05 (备注12) 06", kOverall, false), overall(each_once({5, 6, 12})));
    EXPECT_EQ(section("【注09】01", kOverall, true), overall(each_once({1})));
}

TEST(BracketFilter, CloseBracketOfAnotherCharacterIsNoClose)
{
    // 0x81 0x5D is one character whose trail byte is "]".
    std::string t = "[a\x81]b]\r\n\r\n";
    // The real closing bracket is the one after b, so the cut runs over the two-byte character and
    // takes everything up to it.
    strip_bracket_pairs(t);
    EXPECT_EQ(t, "\r\n\r\n");
    // Without that last bracket the only 0x5D byte is a trail byte. The opening bracket has no
    // partner and the text must come back unchanged.
    t = "[a\x81]\r\n\r\n";
    strip_bracket_pairs(t);
    EXPECT_EQ(t, "[a\x81]\r\n\r\n");
}

// ---- overall count and word expansion ----

TEST(StatOverall, WordsExpandToTheirOwnNumbers)
{
    // The compound word must be expanded before 红 and 单 alone. Taken apart, it would add all red
    // and all odd numbers instead of the eight odd red ones.
    EXPECT_EQ(section("红单", kOverall), overall(each_once({1, 7, 13, 19, 23, 29, 35, 45})));
    EXPECT_EQ(section("大尾", kOverall),
              overall(each_once({5,  6,  7,  8,  9,  15, 16, 17, 18, 19, 25, 26, 27,
                                 28, 29, 35, 36, 37, 38, 39, 45, 46, 47, 48, 49})));
    // 11合 contains 1合, so the longer word has to be replaced first; otherwise a stray 1 and the
    // numbers of 1合 would remain.
    EXPECT_EQ(section("11合", kOverall), overall(each_once({29, 38, 47})));
    EXPECT_EQ(section("10合", kOverall), overall(each_once({19, 28, 37, 46})));
    // Only 红 is a word of the table. The 波 behind it stays in the text and adds no number.
    EXPECT_EQ(section("红波", kOverall), overall(each_once(members_of(G("红")))));
    EXPECT_EQ(section("０１", kOverall), overall(each_once({1})));
}

TEST(StatOverall, DigitRuns)
{
    // Each number is searched for separately, so hits of different numbers may share a digit: 101
    // holds 10 at its start and 01 at its end.
    EXPECT_EQ(section("101", kOverall), overall(each_once({1, 10})));
    // Hits of one number do not overlap, but another number may lie across them: 2020 gives 20
    // twice and 02 once in the middle.
    EXPECT_EQ(section("2020", kOverall), overall({{20, 2}, {2, 1}}));
    EXPECT_EQ(section("0101", kOverall), overall({{1, 2}, {10, 1}}));
    // Four ones are two hits of 11, not three, and a single digit such as 5 is no number at all.
    EXPECT_EQ(section("1111 5", kOverall), overall({{11, 2}}));
}

TEST(StatOverall, CountLinesUpToTheHighestCountOnly)
{
    // The counts 600 and 400 lie far apart, so the expected text has lines for 0, 400 and 600 and
    // nothing for the values between.
    std::string in;
    for (int k = 0; k < 600; ++k)
        in += "01 ";
    for (int k = 0; k < 400; ++k)
        in += "02 ";
    EXPECT_EQ(stat_sections(in, false)[kOverall], overall({{1, 600}, {2, 400}}));
}

// ---- category counts ----

TEST(StatCategory, WorkedExamples)
{
    struct Case {
        const char* in;
        Slot slot;
        const char* out;
    } cases[] = {
        {"大尾 小尾 大尾", kTailSize, "\r\n【尾数大小统计】(总次数:３次)\r\n〖０１次〗小尾 \r\n〖０２次〗大尾 \r\n"},
        {"大尾大尾", kTailSize, "\r\n【尾数大小统计】(总次数:２次)\r\n〖００次〗小尾 \r\n〖０２次〗大尾 \r\n"},
        {"01 单 小 合单 红单", kParity, "\r\n【单双统计】(总次数:１次)\r\n〖００次〗双 \r\n〖０１次〗单 \r\n"},
        {"11合 1合 1合尾", kSum,
         "\r\n【合数统计】(总次数:２次)\r\n〖００次〗2合 3合 4合 5合 6合 7合 8合 9合 10合 12合 13合 \r\n"
         "〖０１次〗1合 11合 \r\n"},
        {"蓝 红", kWave, "\r\n【波色统计】(总次数:２次)\r\n〖００次〗绿 \r\n〖０１次〗红 蓝 \r\n"},
        {"大单 大 合大 大尾 小", kSize, "\r\n【大小统计】(总次数:２次)\r\n〖０１次〗大 小 \r\n"},
        {"大大单单", kSize, "\r\n【大小统计】(总次数:１次)\r\n〖００次〗小 \r\n〖０１次〗大 \r\n"},
        {"10合 1合 110合 111合", kSum,
         "\r\n【合数统计】(总次数:４次)\r\n〖００次〗2合 3合 4合 5合 6合 7合 8合 9合 12合 13合 \r\n"
         "〖０１次〗1合 11合 \r\n〖０２次〗10合 \r\n"},
        {"11合11合11合11合11合", kSum,
         "\r\n【合数统计】(总次数:５次)\r\n〖００次〗1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 12合 13合 \r\n"
         "〖０５次〗11合 \r\n"},
        {"鼠标 老鼠", kZodiac, "\r\n【生肖统计】(总次数:２次)\r\n〖００次〗牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 \r\n"
                              "〖０２次〗鼠 \r\n"},
        {"11段", kSegment, "\r\n【段数统计】(总次数:１次)\r\n〖００次〗2段 3段 4段 5段 6段 7段 \r\n〖０１次〗1段 \r\n"},
        {"10尾 0合尾", kTail, "\r\n【尾数统计】(总次数:１次)\r\n〖００次〗1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾 \r\n"
                              "〖０１次〗0尾 \r\n"},
        {"金木水火土金", kElements, "\r\n【五行统计】(总次数:６次)\r\n〖０１次〗木 水 火 土 \r\n〖０２次〗金 \r\n"},
    };
    // Longer words are deleted before the short ones are counted, so 合单 and 红单 add nothing to 单.
    // Deletion is one pass without a second look: 大大单单 loses its middle 大单, and the outer
    // characters, now adjacent, still count 大 once. For the digit sums 11合 is counted and deleted
    // before 1合, so 110合 and 111合 count as 10合 and 11合 by their last digits, and neither adds to
    // 1合.
    for (const Case& c : cases)
        EXPECT_GBK(section(c.in, c.slot), c.out) << c.in;
}

TEST(StatCategory, FullWidthDigitsOnlyAfterTheHalfWidthStep)
{
    // This section turns full-width digits into half-width ones before counting, so both spellings
    // meet in the label 3尾.
    EXPECT_GBK(section("３尾 3尾", kTail), "\r\n【尾数统计】(总次数:２次)\r\n〖００次〗0尾 1尾 2尾 4尾 5尾 6尾 7尾 8尾 9尾 \r\n"
                                           "〖０２次〗3尾 \r\n");
    // The remainder sections skip that step: ３余０ in full-width digits is not recognised and only
    // the second word counts.
    EXPECT_GBK(section("３余０ 3余0", kMod3), "\r\n【模三类统计】(总次数:１次)\r\n〖００次〗3余1 3余2 \r\n〖０１次〗3余0 \r\n");
    // The parity section leaves digits as typed, so its deletion of 0头单 misses the full-width form
    // and the 单 inside is counted.
    EXPECT_GBK(section("０头单", kParity), "\r\n【单双统计】(总次数:１次)\r\n〖００次〗双 \r\n〖０１次〗单 \r\n");
    // Here the digit is converted first, the compound word is deleted, and no 0头 remains to count.
    EXPECT_EQ(section("０头单", kHead), "");
    EXPECT_GBK(section("０头单", kHalfHead),
               "\r\n【半头统计】(总次数:１次)\r\n〖００次〗0头双 1头单 1头双 2头单 2头双 3头单 3头双 4头单 4头双 \r\n"
               "〖０１次〗0头单 \r\n");
}

TEST(StatCategory, NoZeroLineWhenEveryLabelCounts)
{
    // Both labels have a count above 0, so the zero line must be missing rather than empty.
    EXPECT_GBK(section("合大 合小 合大", kSumSize), "\r\n【合数大小统计】(总次数:３次)\r\n〖０１次〗合小 \r\n〖０２次〗合大 \r\n");
    EXPECT_GBK(section("7余6", kMod7), "\r\n【模七类统计】(总次数:１次)\r\n〖００次〗7余0 7余1 7余2 7余3 7余4 7余5 \r\n"
                                       "〖０１次〗7余6 \r\n");
}

// ---- the word table and the conversion ----

TEST(CategoryWords, OrderAndGroups)
{
    const auto& words = category_words();
    ASSERT_EQ(words.size(), 115u);
    EXPECT_EQ(words.front().text, G("鼠"));
    EXPECT_EQ(words.back().text, G("7余6"));
    // A group begins and ends with a blank, which keeps its numbers apart from digits next to the
    // word. Joined directly, 20 and 14 would read 2014 and yield a false 01.
    EXPECT_EQ(words[std::size_t(category_word_index(G("鼠")))].group, " 01 13 25 37 49 ");
    EXPECT_EQ(words[std::size_t(category_word_index(G("金")))].group, " 06 07 20 21 28 29 36 37 ");
    EXPECT_EQ(words[std::size_t(category_word_index(G("13合")))].group, " 49 ");
    // Every word stands before the shorter words it contains.
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            EXPECT_FALSE(gbk::contains(words[j].text, words[i].text))
                << gbk::to_utf8(words[j].text) << " after " << gbk::to_utf8(words[i].text);
}

TEST(CategoryWords, GroupsAreTheMembersByTheirRules)
{
    // The expansion table's own description of every group.
    const std::vector<int> red = {1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30, 34, 35, 40, 45, 46};
    const std::vector<int> blue = {3, 4, 9, 10, 14, 15, 20, 25, 26, 31, 36, 37, 41, 42, 47, 48};
    const std::vector<int> green = {5, 6, 11, 16, 17, 21, 22, 27, 28, 32, 33, 38, 39, 43, 44, 49};
    // Keys are UTF-8 literals because the rule below receives each word converted back from GBK.
    // The five elements split 1 to 49 without overlap, and so do the three colours.
    const std::map<std::string, std::vector<int>> fixed = {
        {"金", {6, 7, 20, 21, 28, 29, 36, 37}},
        {"木", {2, 3, 10, 11, 18, 19, 32, 33, 40, 41, 48, 49}},
        {"水", {8, 9, 16, 17, 24, 25, 38, 39, 46, 47}},
        {"火", {4, 5, 12, 13, 26, 27, 34, 35, 42, 43}},
        {"土", {1, 14, 15, 22, 23, 30, 31, 44, 45}},
        {"红", red}, {"蓝", blue}, {"绿", green},
    };
    // The position decides the numbers: index 0 takes 1, 13, 25, 37, 49 and index 1 takes 2, 14,
    // 26, 38. This runs opposite to the display order of the animals after the first.
    const char* animals[] = {"鼠", "猪", "狗", "鸡", "猴", "羊", "马", "蛇", "龙", "兔", "虎", "牛"}; // slot 1..12
    auto in = [](const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    // Decides from the word alone whether n belongs to it, independently of the table's stored
    // members. Exact words are tried first; what falls through them must be a digit followed by a
    // suffix.
    auto rule = [&](const std::string& w, int n) -> bool {
        // Tens, units and digit sum: 49 gives 4, 9 and 13, and a one-digit number has tens 0.
        const int t = n / 10, u = n % 10, s = t + u;
        const bool odd = n % 2 == 1;
        for (int k = 0; k < 12; ++k)
            if (w == animals[k])
                return (n - 1) % 12 == k;
        if (auto it = fixed.find(w); it != fixed.end())
            return in(it->second, n);
        // UTF-8 here: three bytes a character.
        const std::string first = w.substr(0, 3), second = w.size() > 3 ? w.substr(3) : "";
        if (w.size() == 6 && (first == "红" || first == "蓝" || first == "绿"))
            return in(fixed.at(first), n) && odd == (second == "单");
        if (w == "大单" || w == "大双" || w == "小单" || w == "小双")
            return (n >= 25) == (first == "大") && odd == (second == "单");
        if (w == "大尾" || w == "小尾")
            return (u >= 5) == (w == "大尾");
        if (w == "合单" || w == "合双")
            return (s % 2 == 1) == (w == "合单");
        if (w == "合大" || w == "合小")
            return (s >= 7) == (w == "合大");
        if (w == "大" || w == "小")
            return (n >= 25) == (w == "大");
        if (w == "单" || w == "双")
            return odd == (w == "单");
        // atoi stops at the first non-digit, so 13合 splits into 13 and 合.
        const int d = std::atoi(w.c_str());
        const std::string rest = w.substr(w.find_first_not_of("0123456789"));
        if (rest == "尾")
            return u == d;
        // Last digit of the digit sum: 19 sums to 10 and belongs to 0合尾, although as a plain sum
        // it belongs to 10合.
        if (rest == "合尾")
            return s % 10 == d;
        if (rest == "合")
            return s == d;
        if (rest == "头单" || rest == "头双")
            return t == d && odd == (rest == "头单");
        if (rest == "头")
            return t == d;
        // Runs of seven numbers: 7 gives 6 / 7 = 0 and falls in 1段, 8 gives 1 and falls in 2段, 49
        // gives 6 and falls in 7段.
        if (rest == "段")
            return (n - 1) / 7 == d - 1;
        // 余 takes three bytes in UTF-8, and the remainder starts right behind it: for 6余5 the rule
        // accepts 5, 11, 17 and so on.
        if (rest.substr(0, 3) == "余")
            return n % d == std::atoi(rest.c_str() + 3);
        // A word added to the table without a rule here fails the test by name instead of passing
        // with an empty group.
        ADD_FAILURE() << "no rule for " << w;
        return false;
    };
    for (const CategoryWord& w : category_words()) {
        const std::string utf8 = gbk::to_utf8(w.text);
        std::vector<int> want;
        for (int n = 1; n <= 49; ++n)
            if (rule(utf8, n))
                want.push_back(n);
        // The vectors are compared in order, so the stored members must also be ascending.
        EXPECT_EQ(w.members, want) << utf8;
    }
}

TEST(SimplifiedChinese, CharacterByCharacterAndSameLength)
{
    EXPECT_EQ(to_simplified_chinese(G("龍單紅豬")), G("龙单红猪"));
    EXPECT_EQ(to_simplified_chinese(G("abc 01 鼠")), G("abc 01 鼠"));
    // 0xFF followed by 0x30 is no GBK character, and 0x81 at the end is a lead byte without its
    // partner. Both must pass through unchanged after a character that is converted.
    std::string odd = G("龍") + "\xFF\x30" + "\x81";
    EXPECT_EQ(to_simplified_chinese(odd), G("龙") + "\xFF\x30" + "\x81");
}

} // namespace
