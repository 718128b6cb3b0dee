// The statistics run done the plain way: every operation prepares the text
// afresh, counts by scanning the whole text per word, deletes by whole-text
// passes, strips brackets pass by pass from the start, and tries every count
// value up to the bound. Slow, and the yardstick for the engine.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace stat_reference {

int find(std::string_view text, std::string_view word); // 1-based, -1 when absent
int count(std::string_view text, std::string_view word);
std::string remove(std::string_view text, std::string_view word);
void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close);

// The working text of one operation.
std::string prepare(std::string_view input, bool filter, bool half_width);
// Every word replaced by its number group, the 115 words one after the other.
std::string expand_category_words(std::string text);

std::array<std::string, 21> sections(std::string_view input, bool filter);
std::string run_statistics(std::string_view input, bool filter);

} // namespace stat_reference
