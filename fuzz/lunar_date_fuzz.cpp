// Any year, month and day: the lunar date exists exactly for the valid dates
// of the range, the day steps stay inside it, and the prediction of a date of
// the range always gives a report.
#include "core/records/lunar_date.h"
#include "core/records/prediction.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12)
        return 0;
    std::int32_t f[3];
    std::memcpy(f, data, sizeof f);
    const pikora::CalendarDate date{f[0], f[1], f[2]};
    const bool valid = pikora::is_valid_date(date);
    if (pikora::lunar_of(date).has_value() != valid)
        std::abort();
    if (pikora::lunar_text(date).empty() == valid)
        std::abort();
    for (const pikora::CalendarDate& moved : {pikora::previous_day(date), pikora::next_day(date)})
        if (valid ? !pikora::is_valid_date(moved) : moved != date)
            std::abort();
    // The date box only ever holds a date of the range.
    if (valid && pikora::prediction_report("", date, pikora::predict(date)).empty())
        std::abort();
    return 0;
}
