#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <gtest/gtest.h>

namespace {

// 中 D6 D0, 文 CE C4, 丄 81 41 (its trailer is the ASCII "A").
const std::string kZhongWen = "\xD6\xD0\xCE\xC4";
const std::string kShang = "\x81\x41";

struct FindCase {
    std::string text, needle;
    int start;
    bool ignore_case;
    int expected;
};

TEST(GbkText, FindMatchesOnlyAtCharacterStarts)
{
    const FindCase cases[] = {
        {"abcabc", "bc", 1, false, 2},
        {"abcabc", "bc", 3, false, 5},
        {"abc", "", 1, false, gbk::kNotFound},
        {"", "a", 1, false, gbk::kNotFound},
        {"abc", "abcd", 1, false, gbk::kNotFound},
        {kZhongWen, "\xD0\xCE", 1, false, gbk::kNotFound}, // tail of 中 + lead of 文
        {kZhongWen, "\xCE\xC4", 1, false, 3},
        {kShang + "A", "A", 1, false, 3},                  // never the trailer of 丄
        {kShang, "A", 1, false, gbk::kNotFound},
        {"aBc", "ABC", 1, true, 1},
        {"aBc", "ABC", 1, false, gbk::kNotFound},
        {kShang, "\x81" "a", 1, true, gbk::kNotFound},     // a trailer byte is not a letter
        {"abc", "c", 99, false, gbk::kNotFound},
        {"abc", "a", -3, false, 1},
        {kZhongWen + "x", "x", 2, false, 5},               // a start inside a character moves on
        {std::string("\xD6"), "\xD6", 1, false, 1},        // a cut lead byte at the end is a character
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(gbk::find(c.text, c.needle, c.start, c.ignore_case), c.expected)
            << "text=" << c.text << " needle=" << c.needle;
}

TEST(GbkText, CountSplitAndReplaceWorkAtCharacterStarts)
{
    EXPECT_EQ(gbk::count(kZhongWen + kZhongWen, "\xD0\xCE"), 0);
    EXPECT_EQ(gbk::count("aaaa", "aa"), 2);
    EXPECT_EQ(gbk::count(kShang + "AA", "A"), 2);

    using Parts = std::vector<std::string>;
    EXPECT_EQ(gbk::split("a,b,c", ","), (Parts{"a", "b", "c"}));
    EXPECT_EQ(gbk::split("a,b,", ","), (Parts{"a", "b"}));
    EXPECT_EQ(gbk::split(",a,,b", ","), (Parts{"", "a", "", "b"}));
    EXPECT_EQ(gbk::split("", ","), Parts{});
    EXPECT_EQ(gbk::split("abc", ""), Parts{"abc"});
    EXPECT_EQ(gbk::split(kShang + "A" + kShang, "A"), (Parts{kShang, kShang}));

    EXPECT_EQ(gbk::replace_all("aaa", "aa", "a"), "aa");         // one pass, no rescan
    EXPECT_EQ(gbk::replace_all("abab", "ab", "abab"), "abababab");
    EXPECT_EQ(gbk::replace_all(kZhongWen, "\xD0\xCE", "x"), kZhongWen);
    EXPECT_EQ(gbk::replace_all(kShang + "A", "A", "b"), kShang + "b");
    EXPECT_EQ(gbk::replace_all("abc", "", "x"), "abc");
}

TEST(GbkText, PiecesAreClamped)
{
    EXPECT_EQ(gbk::left("abc", 2), "ab");
    EXPECT_EQ(gbk::left("abc", 9), "abc");
    EXPECT_EQ(gbk::left("abc", -1), "");
    EXPECT_EQ(gbk::right("abc", 2), "bc");
    EXPECT_EQ(gbk::right("abc", 9), "abc");
    EXPECT_EQ(gbk::right("", 3), "");
    EXPECT_EQ(gbk::mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(gbk::mid("abcdef", 5, 9), "ef");
    EXPECT_EQ(gbk::mid("abc", 4, 1), "");
    EXPECT_EQ(gbk::mid("abc", 0, 2), "a");
    EXPECT_EQ(gbk::mid("abc", -5, 2), "");
    EXPECT_EQ(gbk::length(kZhongWen), 4);
}

TEST(GbkText, WidthConversion)
{
    EXPECT_EQ(gbk::to_full_width("0 9~A}"), "\xA3\xB0\xA1\xA1\xA3\xB9\xA1\xAB\xA3\xC1\xA3\xFD");
    EXPECT_EQ(gbk::to_full_width(kZhongWen + "\r\n"), kZhongWen + "\r\n");
    EXPECT_EQ(gbk::to_half_width("\xA3\xB0\xA3\xA8\xA1\xA1\xA1\xAB\xA1\xEE\xA1\xEF"), "0( ~**");
    EXPECT_EQ(gbk::to_half_width(kZhongWen + kShang), kZhongWen + kShang);
    EXPECT_EQ(gbk::to_half_width(std::string("\xA3")), std::string("\xA3")); // cut character kept
    // Round trip of the printable ASCII range but the tilde's partner.
    std::string ascii;
    for (char c = '!'; c <= '}'; ++c)
        ascii += c;
    EXPECT_EQ(gbk::to_half_width(gbk::to_full_width(ascii)), ascii);
}

TEST(GbkText, NumbersAndTexts)
{
    struct {
        std::string text;
        double value;
    } cases[] = {
        {"12", 12},       {"  12abc", 12}, {"3.7", 3.7},   {"\xA3\xB1\xA3\xB2", 12},
        {"abc", 0},       {"", 0},         {"-5", -5},      {"+4x", 4},
        {"1.2.3", 1.2},   {".5", 0.5},     {"-", 0},        {"\xA3\xB0\xA3\xB8", 8},
        {"20200125", 20200125},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(gbk::to_number(c.text), c.value) << c.text;

    EXPECT_EQ(gbk::number_to_text(3.0), "3");
    EXPECT_EQ(gbk::number_to_text(3.7), "3.7");
    EXPECT_EQ(gbk::number_to_text(0.1), "0.1");
    EXPECT_EQ(gbk::number_to_text(-2.0), "-2");
    EXPECT_EQ(gbk::full_width_digits(49), "\xA3\xB4\xA3\xB9");
    EXPECT_EQ(gbk::two_digits(7), "07");
    EXPECT_EQ(gbk::two_digits(49), "49");
    EXPECT_EQ(gbk::trim("\xA1\xA1 ab \t"), "ab");
    EXPECT_EQ(gbk::trim(" " + kShang + " "), kShang);
}

TEST(GbkEncoding, RoundTripAndInvalidBytes)
{
    EXPECT_EQ(gbk::from_utf8("鼠"), "\xCA\xF3");
    EXPECT_EQ(gbk::to_utf8("\xCA\xF3"), "鼠");
    EXPECT_EQ(gbk::from_utf8(gbk::to_utf8(kZhongWen + kShang + "ab")), kZhongWen + kShang + "ab");
    // An invalid or cut sequence is replaced; the rest of the text stays.
    EXPECT_EQ(gbk::to_utf8("a\xFF" "b\xD6"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(gbk::from_utf8("a\xE2\x82" "b"), "a?b");
    // No GBK code: kept in its GB18030 form, and read back the same.
    EXPECT_EQ(gbk::from_utf8("x😀y"), "x\x94\x39\xFC\x36y");
    EXPECT_EQ(gbk::to_utf8(gbk::from_utf8("x😀y")), "x😀y");
    // A user-defined GBK code survives a round trip through the window.
    EXPECT_EQ(gbk::from_utf8(gbk::to_utf8("\xA1\x40")), "\xA1\x40");
    EXPECT_EQ(gbk::from_utf8("€"), "\x80");
}

} // namespace
