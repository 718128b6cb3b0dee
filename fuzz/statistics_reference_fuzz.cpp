// The one-scan statistics against the plain reference of the tests, with
// the bracket filter on and off. A byte 0x01 followed by k stands for the
// k-th category word and 0x02 followed by k for a bracket of one of the 14
// pairs, so that words, their overlaps and bracketed runs come up often.
#include "stat_reference.h"

#include "core/stats/bracket_filter.h"
#include "core/stats/category_words.h"
#include "core/stats/statistics.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1024)
        return 0; // the reference is slow; short texts find the same faults
    const auto& words = pikora::category_words();
    const auto& pairs = pikora::bracket_pairs();
    std::string input;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && i + 1 < size) {
            input += words[data[++i] % words.size()].text;
        } else if (data[i] == 0x02 && i + 1 < size) {
            const std::size_t k = data[++i] % (pairs.size() * 2);
            input += k % 2 ? pairs[k / 2].second : pairs[k / 2].first;
        } else {
            input += char(data[i]);
        }
    }
    for (bool filter : {false, true})
        if (pikora::stat_sections(input, filter) != stat_reference::sections(input, filter))
            std::abort();
    return 0;
}
