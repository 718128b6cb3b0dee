// The working text of a statistics run: the input, two line breaks, the
// optional bracket filter and the traditional-to-simplified conversion.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace pikora {

// The 14 bracket pairs (open, close) in the order they are stripped.
const std::array<std::pair<std::string, std::string>, 14>& bracket_pairs();

// Pass after pass: cut from the first `open` to the first `close` and delete
// every occurrence of that cut, until either is missing or the close stands
// first.
void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close);

// The 14 pairs in table order.
void strip_bracket_pairs(std::string& text);

// input + "\r\n\r\n", bracket-filtered when asked, converted to simplified
// characters. The full-width step is left to the operations that take it.
std::string prepare_stat_input(std::string_view input, bool strip_brackets);

} // namespace pikora
