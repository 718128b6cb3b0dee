// Kill and produce on arbitrary box text: which numbers it lists, and the
// plan for the 49 balls in each mode.
#include "core/board/kill_produce.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using pikora::BallWrite;
    for (bool accumulate : {false, true})
        for (bool kill : {false, true}) {
            const auto plan = pikora::kill_produce_plan(text, accumulate, kill);
            for (int n = 1; n <= 49; ++n) {
                const bool listed = pikora::box_lists_number(text, n);
                const BallWrite w = plan[std::size_t(n - 1)];
                const BallWrite want = listed       ? (kill ? BallWrite::Killed : BallWrite::Live)
                                       : accumulate ? BallWrite::Keep
                                                    : (kill ? BallWrite::Live : BallWrite::Killed);
                if (w != want)
                    std::abort();
            }
        }
    return 0;
}
