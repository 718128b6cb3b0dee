// The 115 attribute words the statistics count, the label buttons append and
// the tips spell, with the category each belongs to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// The twenty categories of the report, in slot order (slots 2..21).
enum class StatCategoryId {
    zodiac,           // 生肖
    elements,         // 五行
    tail,             // 尾数
    wave,             // 波色
    half_wave,        // 半波
    parity,           // 单双
    size,             // 大小
    size_parity,      // 半单双
    tail_size,        // 尾数大小
    digit_sum_parity, // 合数单双
    digit_sum_size,   // 合数大小
    digit_sum,        // 合数
    digit_sum_tail,   // 合尾
    head,             // 头数
    half_head,        // 半头
    segment,          // 段数
    mod3,             // 模三类
    mod4,             // 模四类
    mod6,             // 模六类
    mod7,             // 模七类
};

constexpr int kStatCategoryCount = 20;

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
