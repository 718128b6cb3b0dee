/*
 * Gives the local time through one replaceable clock function and turns dates into text and
 * weekdays.
 */
#include "core/common/clock.h"

#include "core/common/encoding.h"

#include <ctime>

namespace pikora {
namespace {

// A local static is constructed on first use, so the clock can be set or read during the
// initialisation of other statics.
std::function<DateTime()>& clock_fn()
{
    static std::function<DateTime()> fn;
    return fn;
}

} // namespace

DateTime now()
{
    if (clock_fn())
        return clock_fn()();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void set_clock(std::function<DateTime()> clock) { clock_fn() = std::move(clock); }

std::string date_time_text(const DateTime& t)
{
    static const std::string nian = gbk::from_utf8("年"), yue = gbk::from_utf8("月"), ri = gbk::from_utf8("日"),
                             shi = gbk::from_utf8("时"), fen = gbk::from_utf8("分"), miao = gbk::from_utf8("秒");
    std::string s = std::to_string(t.year) + nian + std::to_string(t.month) + yue + std::to_string(t.day) + ri;
    // A zero unit is dropped only when the smaller ones are zero too: 10:00:05 gives 10时0分5秒.
    if (t.second != 0)
        s += std::to_string(t.hour) + shi + std::to_string(t.minute) + fen + std::to_string(t.second) + miao;
    else if (t.minute != 0)
        s += std::to_string(t.hour) + shi + std::to_string(t.minute) + fen;
    else if (t.hour != 0)
        s += std::to_string(t.hour) + shi;
    return s;
}

int day_of_week(int year, int month, int day)
{
    // Sakamoto's method.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day last: 2020-01-01
    // sums to 2509, and modulo 7 that is 3, Wednesday.
    if (month < 3)
        year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

} // namespace pikora
