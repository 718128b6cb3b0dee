// Statistics inputs of a given size, as a player builds them: draw-record
// lines, the lines the records query feeds in, label-button words and number
// runs, with a note in brackets here and there. GBK, CR LF line ends.
#pragma once

#include <cstddef>
#include <string>

namespace stat_text {

std::string realistic_draw_text(std::size_t bytes, unsigned seed);

// The realistic text with `distinct_runs` different bracketed notes spread
// over it (all 14 pairs, a few nested or left open).
std::string bracket_heavy_text(std::size_t bytes, std::size_t distinct_runs, unsigned seed);

// The realistic text with `notes` notes whose outer bracket was left open
// around a shared inner note: 【第2020001期【注】 and so on.
std::string open_notes_text(std::size_t bytes, std::size_t notes, unsigned seed);

// The realistic text with every character that has a traditional form
// written in it (龍 for 龙, 單 for 单, 紅 for 红 ...).
std::string traditional_draw_text(std::size_t bytes, unsigned seed);

} // namespace stat_text
