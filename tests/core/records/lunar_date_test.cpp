#include "core/records/lunar_date.h"

#include "core/common/encoding.h"

#include <gtest/gtest.h>

using namespace pikora;

TEST(LunarDate, FieldsAndChineseText)
{
    struct Case {
        CalendarDate date;
        LunarFields lunar;
        const char* text;
    };
    const Case cases[] = {
        {{2020, 1, 25}, {2020, 1, 1, false}, "庚子 鼠 正月 初一"},
        {{2020, 1, 24}, {2019, 12, 30, false}, "己亥 猪 腊月 三十"},
        {{2020, 5, 23}, {2020, 4, 1, true}, "庚子 鼠 闰四月 初一"},
        {{2020, 6, 20}, {2020, 4, 29, true}, "庚子 鼠 闰四月 廿九"},
        {{2020, 6, 21}, {2020, 5, 1, false}, "庚子 鼠 五月 初一"},
        {{1901, 1, 1}, {1900, 11, 11, false}, "庚子 鼠 冬月 十一"},
        {{1901, 2, 19}, {1901, 1, 1, false}, "辛丑 牛 正月 初一"},
        {{2049, 12, 31}, {2049, 12, 7, false}, "己巳 蛇 腊月 初七"},
    };
    for (const Case& c : cases) {
        const auto lunar = lunar_of(c.date);
        ASSERT_TRUE(lunar.has_value()) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(*lunar, c.lunar) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(lunar_text(c.date), gbk::from_utf8(c.text));
    }
}

TEST(LunarDate, DayNames)
{
    const char* names[31] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                             "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                             "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    for (int d = 1; d <= 30; ++d)
        EXPECT_EQ(lunar_day_name(d), gbk::from_utf8(names[d])) << d;
}

TEST(LunarDate, OutsideTheRangeHasNoLunarDate)
{
    for (CalendarDate d : {CalendarDate{1900, 12, 31}, CalendarDate{2050, 1, 1}, CalendarDate{2019, 2, 29},
                           CalendarDate{2020, 13, 1}, CalendarDate{2020, 4, 31}, CalendarDate{0, 0, 0}}) {
        EXPECT_FALSE(lunar_of(d).has_value()) << d.year << "-" << d.month << "-" << d.day;
        EXPECT_EQ(lunar_text(d), "");
    }
}

TEST(LunarDate, DaySteppingStopsAtTheEnds)
{
    EXPECT_EQ(previous_day(kFirstCalendarDate), kFirstCalendarDate);
    EXPECT_EQ(next_day(kLastCalendarDate), kLastCalendarDate);
    EXPECT_EQ(next_day(kFirstCalendarDate), (CalendarDate{1901, 1, 2}));
    EXPECT_EQ(previous_day(kLastCalendarDate), (CalendarDate{2049, 12, 30}));
    EXPECT_EQ(next_day({2020, 2, 28}), (CalendarDate{2020, 2, 29}));
    EXPECT_EQ(next_day({2019, 12, 31}), (CalendarDate{2020, 1, 1}));
    EXPECT_EQ(previous_day({2020, 3, 1}), (CalendarDate{2020, 2, 29}));
    EXPECT_EQ(previous_day({2100, 3, 1}), (CalendarDate{2100, 3, 1}));
}

// Walking the whole range: every day has a lunar date, and each one follows
// the day before (the next day of the same month, or day 1 of the next month).
TEST(LunarDate, WholeRangeIsContinuous)
{
    LunarFields before = *lunar_of(kFirstCalendarDate);
    for (CalendarDate d = next_day(kFirstCalendarDate);; d = next_day(d)) {
        const auto now = lunar_of(d);
        ASSERT_TRUE(now.has_value()) << d.year << "-" << d.month << "-" << d.day;
        const bool same_month = now->year == before.year && now->month == before.month && now->leap == before.leap;
        if (same_month) {
            ASSERT_EQ(now->day, before.day + 1) << d.year << "-" << d.month << "-" << d.day;
        } else {
            ASSERT_EQ(now->day, 1) << d.year << "-" << d.month << "-" << d.day;
            ASSERT_GE(before.day, 29);
            // A leap month repeats the month before it; otherwise the month moves on.
            const bool next_month = now->leap ? now->month == before.month && !before.leap
                                              : (now->month == before.month % 12 + 1);
            ASSERT_TRUE(next_month) << d.year << "-" << d.month << "-" << d.day;
            ASSERT_EQ(now->year, before.year + (now->month == 1 && !now->leap ? 1 : 0));
        }
        before = *now;
        if (d == kLastCalendarDate)
            break;
    }
}
