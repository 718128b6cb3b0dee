/*
 * Decides what a typed text does to the 49 balls: each number is sought in the text, and the two
 * flags choose the state of listed and unlisted balls.
 */
#include "core/board/kill_produce.h"

#include "core/common/gbk_text.h"

#include <string>

namespace pikora {

bool box_lists_number(std::string_view text, int n)
{
    const std::string ascii = gbk::two_digits(n);
    if (gbk::contains(text, ascii))
        return true;
    // In GBK the digits are A3 B0 to A3 B9, so 07 is sought as A3 B0 A3 B7.
    std::string wide;
    for (char d : ascii) {
        wide += '\xA3';
        wide += char(0xB0 + (d - '0'));
    }
    return gbk::contains(text, wide);
}

std::array<BallWrite, 49> kill_produce_plan(std::string_view text, bool accumulate, bool kill)
{
    std::array<BallWrite, 49> plan{};
    for (int n = 1; n <= 49; ++n) {
        const bool listed = box_lists_number(text, n);
        BallWrite w;
        if (listed)
            w = kill ? BallWrite::Killed : BallWrite::Live;
        else if (accumulate)
            w = BallWrite::Keep;
        else
            w = kill ? BallWrite::Live : BallWrite::Killed;
        plan[std::size_t(n - 1)] = w;
    }
    return plan;
}

} // namespace pikora
