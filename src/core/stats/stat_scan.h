// The statistics report's counts in one scan of the input: every character
// is classified once (its simplified and half-width forms, whether it can be
// part of a word), the text falls into runs of such characters, and each run
// feeds the counters of all 21 sections at once. The bracket filter works on
// the same scan, as ranges to take out, without a new text.
#pragma once

#include "core/stats/statistics.h"

#include <string_view>

namespace pikora {

StatSectionText scan_stat_sections(std::string_view input_gbk, bool strip_brackets);

} // namespace pikora
