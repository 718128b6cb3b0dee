// The bracket filter of a statistics run, as the ranges it deletes from the
// text rather than as a new text: the 14 pairs in order, each pass cutting
// from the first open to the first close and deleting every occurrence of
// that cut, until either is missing or the close stands first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pikora {

constexpr std::size_t kBracketPairCount = 14;

// (open, close) of each pair in GBK, in the order they are stripped.
const std::array<std::pair<std::string, std::string>, kBracketPairCount>& bracket_pairs();

// Where one pair's brackets stand (byte positions of character starts, ascending).
struct BracketPositions {
    std::vector<std::uint32_t> opens, closes;
};
using AllBracketPositions = std::array<BracketPositions, kBracketPairCount>;

// [start, end) byte ranges of the text, ascending, neither overlapping nor touching.
using CutRanges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The brackets of the 14 pairs in a text, in one scan.
AllBracketPositions find_brackets(std::string_view text);

// What the 14 pairs delete, given where their brackets stand. Texts of 4 GiB
// and more are not supported.
CutRanges bracket_cuts(std::string_view text, AllBracketPositions positions);

// What one pair of one-character brackets (open != close) deletes.
CutRanges bracket_pair_cuts(std::string_view text, BracketPositions positions, std::uint32_t close_length);

// The text without the ranges.
std::string without_ranges(std::string_view text, const CutRanges& ranges);

// The filter on a text of its own: the 14 pairs in order.
void strip_bracket_pairs(std::string& text);

// One pair's pass loop, for any open and close (an empty one cuts nothing).
void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close);

} // namespace pikora
