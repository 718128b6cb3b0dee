// Calendar dates of the analysis page: a Gregorian date within the range the
// lunar tables cover, its day arithmetic, and its lunar date with the Chinese
// names written from our own tables (GBK).
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace pikora {

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const CalendarDate&) const = default;
};

inline constexpr CalendarDate kFirstCalendarDate{1901, 1, 1};
inline constexpr CalendarDate kLastCalendarDate{2049, 12, 31};

// A real Gregorian date between the first and the last date.
bool is_valid_date(const CalendarDate& date);
// One day back or forward; the date itself at the end of the range (or when
// it is not a valid date).
CalendarDate previous_day(const CalendarDate& date);
CalendarDate next_day(const CalendarDate& date);

struct LunarFields {
    int year = 0;  // the lunar year, which starts at the new year (1901-01-01 is in 1900)
    int month = 0; // 1..12
    int day = 0;   // 1..30
    bool leap = false;
    auto operator<=>(const LunarFields&) const = default;
};

// The lunar date of a valid date; nothing for any other.
std::optional<LunarFields> lunar_of(const CalendarDate& date);

// "庚子 鼠": the year's stem and branch, a blank, its animal.
std::string lunar_year_name(int lunar_year);
// "正月" .. "腊月", with "闰" in front of a leap month.
std::string lunar_month_name(int month, bool leap);
// "初一" .. "三十".
std::string lunar_day_name(int day);
// "庚子 鼠 正月 初一"; empty for a date outside the range.
std::string lunar_text(const CalendarDate& date);

} // namespace pikora
