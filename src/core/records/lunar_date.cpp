/*
 * Checks and steps Gregorian dates, converts them to lunar dates through the lunar-date library,
 * and writes those as GBK Chinese text. Stepping and conversion both rest on is_valid_date: step
 * hands back its input and lunar_of gives nothing when the check fails. lunar_text passes the
 * numeric fields from lunar_of to the three name functions, which pick from fixed tables. The
 * library object is shared by all callers of lunar_of, so a mutex guards it.
 */
#include "core/records/lunar_date.h"

#include "core/common/encoding.h"

#include <lunar-date/lunar-date.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace pikora {
namespace {

// Month and day must already be bounded: chrono keeps each in a small field, so a negative or
// large int would not survive.
std::chrono::year_month_day to_ymd(const CalendarDate& d)
{
    return std::chrono::year{d.year} / std::chrono::month{unsigned(d.month)} / std::chrono::day{unsigned(d.day)};
}

CalendarDate from_ymd(const std::chrono::year_month_day& ymd)
{
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// Moves through a day count, so month ends and leap years need no code here: 2024-02-28 plus 1
// gives 2024-02-29.
CalendarDate step(const CalendarDate& date, int days)
{
    if (!is_valid_date(date))
        return date;
    const CalendarDate moved = from_ymd(std::chrono::sys_days{to_ymd(date)} + std::chrono::days{days});
    return is_valid_date(moved) ? moved : date;
}

std::string G(const char* utf8) { return gbk::from_utf8(utf8); }

} // namespace

bool is_valid_date(const CalendarDate& date)
{
    // The comparison goes year, month, day, so 1950-13-40 lies inside the range; the separate
    // bounds catch it before to_ymd narrows the values. ok() then rejects days such as 02-30.
    if (date < kFirstCalendarDate || date > kLastCalendarDate || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31)
        return false;
    return to_ymd(date).ok();
}

CalendarDate previous_day(const CalendarDate& date) { return step(date, -1); }
CalendarDate next_day(const CalendarDate& date) { return step(date, +1); }

std::optional<LunarFields> lunar_of(const CalendarDate& date)
{
    if (!is_valid_date(date))
        return std::nullopt;
    // The library's objects keep allocations that neither its free nor an
    // unref gives back, so one object serves the whole run.
    static std::mutex guard;
    static LunarDate* const lunar = lunar_date_new();
    // Held until return, because setting the date and formatting it are two calls on one shared
    // object.
    const std::lock_guard<std::mutex> lock(guard);
    GError* error = nullptr;
    lunar_date_set_solar_date(lunar, GDateYear(date.year), GDateMonth(date.month), GDateDay(date.day), 0, &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    // Only the numeric fields: the library's names follow the locale. A leap
    // month is written with a "*" in front.
    gchar* text = lunar_date_strftime(lunar, "%(nian) %(yue) %(ri)");
    std::optional<LunarFields> out;
    LunarFields f;
    char month[8] = {};
    // "2020 *4 1" gives year 2020, leap month 4, day 1. The width 7 leaves room for the terminator
    // in month.
    if (text && std::sscanf(text, "%d %7s %d", &f.year, month, &f.day) == 3) {
        const char* m = month;
        if (*m == '*') {
            f.leap = true;
            ++m;
        }
        f.month = std::atoi(m);
        if (f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 30)
            out = f;
    }
    g_free(text);
    return out;
}

// The year's place in the 60-year cycle picks all three words. Adding 60 handles years before
// 1984: 1900 gives -84 % 60 = -24, then 36, so stem 6 and branch 0, 庚子 鼠.
std::string lunar_year_name(int lunar_year)
{
    static const char* const stems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    static const char* const branches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    static const char* const animals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
    // 1984 is 甲子.
    const int k = ((lunar_year - 1984) % 60 + 60) % 60;
    return G(stems[k % 10]) + G(branches[k % 12]) + " " + G(animals[k % 12]);
}

std::string lunar_month_name(int month, bool leap)
{
    static const char* const names[12] = {"正月", "二月", "三月", "四月", "五月",  "六月",
                                          "七月", "八月", "九月", "十月", "冬月", "腊月"};
    if (month < 1 || month > 12)
        return {};
    return (leap ? G("闰") : std::string()) + G(names[month - 1]);
}

std::string lunar_day_name(int day)
{
    // Entry 0 is never read, since 10, 20 and 30 return early; 30 would also index past the end of
    // tens.
    static const char* const units[10] = {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (day < 1 || day > 30)
        return {};
    if (day == 10)
        return G("初十");
    if (day == 20)
        return G("二十");
    if (day == 30)
        return G("三十");
    static const char* const tens[3] = {"初", "十", "廿"};
    return G(tens[day / 10]) + G(units[day % 10]);
}

std::string lunar_text(const CalendarDate& date)
{
    const std::optional<LunarFields> f = lunar_of(date);
    if (!f)
        return {};
    return lunar_year_name(f->year) + " " + lunar_month_name(f->month, f->leap) + " " + lunar_day_name(f->day);
}

} // namespace pikora
