#include "core/records/prediction.h"

#include "core/common/site_settings.h"
#include "core/common/encoding.h"

#include <gtest/gtest.h>

#include <regex>

using namespace pikora;

namespace {

const std::string kHeader = copy_block_header("Pikora2020", "SITE");

std::string report_of(const CalendarDate& date) { return prediction_report(kHeader, date, predict(date)); }

} // namespace

TEST(Prediction, WorkedDateInGbk)
{
    const std::string expected =
        "\r\nPikora2020\r\nSITE\r\n"
        "\xD4\xA4\xB2\xE2\xCA\xB1\xBC\xE4\xA3\xBA" "2020\xC4\xEA" "1\xD4\xC2" "25\xC8\xD5\r\n"
        "\xD4\xA4\xB2\xE2\xB5\xA5\xCB\xAB\xA3\xBA\xB5\xA5\r\n"
        "\xD4\xA4\xB2\xE2\xB4\xF3\xD0\xA1\xA3\xBA\xD0\xA1\r\n"
        "\xD4\xA4\xB2\xE2\xC9\xB1\xCD\xB7\xA3\xBA" "4 3 0 \xCD\xB7\r\n"
        "\xD4\xA4\xB2\xE2\xC9\xB1\xCE\xB2\xA3\xBA" "5 7 7 \xCE\xB2\r\n"
        "\xD4\xA4\xB2\xE2\xC9\xB1\xD0\xA4\xA3\xBA" "02 02 07 \xD0\xA4\r\n"
        "\r\n"
        "\xC9\xF9\xC3\xF7\xA3\xBA\xBD\xF6\xB9\xA9\xD3\xE9\xC0\xD6\xD1\xD0\xBE\xBF\xA1\xA3\r\n"
        "\r\n";
    EXPECT_EQ(report_of({2020, 1, 25}), expected);
}

TEST(Prediction, ZeroZodiacRemainderIsTwelve)
{
    // P = 48480; the second zodiac step leaves 0.
    EXPECT_EQ(report_of({2020, 1, 24}), kHeader + gbk::from_utf8("预测时间：2020年1月24日\r\n"
                                                                 "预测单双：双\r\n"
                                                                 "预测大小：大\r\n"
                                                                 "预测杀头：4 2 0 头\r\n"
                                                                 "预测杀尾：0 9 5 尾\r\n"
                                                                 "预测杀肖：05 12 09 肖\r\n"
                                                                 "\r\n"
                                                                 "声明：仅供娱乐研究。\r\n"
                                                                 "\r\n"));
}

TEST(Prediction, StepRoutinesReduceAndWrite)
{
    struct Case {
        void (*routine)(PredictionState&);
        int value;
        int reduced;
        std::string PredictionState::*field;
        const char* text;
    };
    const Case cases[] = {
        {predict_odd_even, 1, 1, &PredictionState::odd_even, "单"},
        {predict_odd_even, 0, 0, &PredictionState::odd_even, "双"},
        {predict_big_small, 407, 15, &PredictionState::big_small, "小"},
        {predict_big_small, 24, 24, &PredictionState::big_small, "小"},
        {predict_big_small, 25, 25, &PredictionState::big_small, "大"},
        {predict_big_small, 1088, 10, &PredictionState::big_small, "小"},
        {add_kill_head, 284, 4, &PredictionState::kill_heads, "4 "},
        {add_kill_tail, 307, 7, &PredictionState::kill_tails, "7 "},
        {add_kill_zodiac, 242, 2, &PredictionState::kill_zodiacs, "02 "},
        {add_kill_zodiac, 11, 11, &PredictionState::kill_zodiacs, "11 "},
        {add_kill_zodiac, 372, 0, &PredictionState::kill_zodiacs, "12 "},
    };
    for (const Case& c : cases) {
        PredictionState s;
        s.value = c.value;
        c.routine(s);
        EXPECT_EQ(s.value, c.reduced) << c.value;
        EXPECT_EQ(s.*c.field, gbk::from_utf8(c.text)) << c.value;
    }
}

// Over the whole range of the date box every list holds three entries of its
// form and no zodiac position is written "00".
TEST(Prediction, EveryDateOfTheRangeGivesWellFormedLists)
{
    const std::regex heads("[0-4] [0-4] [0-4] "), tails("[0-9] [0-9] [0-9] "),
        zodiacs("((0[1-9]|1[0-2]) ){3}");
    for (CalendarDate d = kFirstCalendarDate;; d = next_day(d)) {
        const PredictionState s = predict(d);
        ASSERT_TRUE(std::regex_match(s.kill_heads, heads)) << d.year << "-" << d.month << "-" << d.day;
        ASSERT_TRUE(std::regex_match(s.kill_tails, tails));
        ASSERT_TRUE(std::regex_match(s.kill_zodiacs, zodiacs)) << s.kill_zodiacs;
        ASSERT_FALSE(s.odd_even.empty());
        ASSERT_FALSE(s.big_small.empty());
        if (d == kLastCalendarDate)
            break;
    }
}
