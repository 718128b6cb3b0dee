// Local date and time, from a clock that tests can replace.
#pragma once

#include <functional>
#include <string>

namespace pikora {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

DateTime now();
// Replace the clock (tests); an empty function restores the system clock.
void set_clock(std::function<DateTime()> clock);

// "%d年%d月%d日" then "%d时%d分%d秒", "%d时%d分" when the seconds are 0,
// "%d时" when minutes and seconds are 0, nothing at 00:00:00. GBK.
std::string date_time_text(const DateTime& t);

// Day of week 0 = Sunday .. 6 = Saturday.
int day_of_week(int year, int month, int day);

} // namespace pikora
