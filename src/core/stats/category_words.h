// The 115 attribute words in the order the statistics read them as their
// numbers, with the category each belongs to. The words and their numbers
// come from the attributes table (core/board/number_attributes.h).
#pragma once

#include "core/board/number_attributes.h"

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// The twenty categories of the report, in slot order (slots 2..21).
using StatCategoryId = AttributeCategory;
constexpr int kStatCategoryCount = kAttributeCategoryCount;

struct CategoryWord {
    std::string text; // GBK, digits as ASCII digits
    StatCategoryId category;
    std::vector<int> members; // ascending
    std::string group;        // the members as " 01 13 25 37 49 "
};

// The words in expansion order: every word stands before the shorter words
// it contains (红单 before 红 and 单, 11合 before 1合).
const std::vector<CategoryWord>& category_words();

// Index of `word` in category_words(), or -1.
int category_word_index(std::string_view word);

} // namespace pikora
