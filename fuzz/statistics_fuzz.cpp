// The statistics report of arbitrary input, with the bracket filter on and
// off. A byte 0x01 followed by k stands for the k-th category word, so that
// the words and their overlaps come up often.
#include "core/stats/category_words.h"
#include "core/stats/statistics.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0; // a report per byte of input is slow; short texts find the same faults
    const auto& words = pikora::category_words();
    std::string input;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && i + 1 < size) {
            input += words[data[++i] % words.size()].text;
            continue;
        }
        input += char(data[i]);
    }
    for (bool filter : {false, true}) {
        const pikora::StatSectionText sections = pikora::stat_sections(input, filter);
        std::string joined;
        for (const std::string& s : sections)
            joined += s;
        if (joined != pikora::run_statistics(input, filter) || sections[0].empty())
            std::abort();
    }
    return 0;
}
