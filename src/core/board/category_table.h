// The 120 category check boxes of the home page, in 13 group boxes: one row
// per box with its place, caption and the attribute word it kills.
#pragma once

#include <string>
#include <vector>

namespace pikora {

struct CategoryBox {
    std::string key;     // unit name is "A选择框_" + key (GBK)
    std::string caption; // GBK
    int left = 0, top = 0, width = 0;
    std::string word;    // of NumberAttributes
    std::vector<int> pressed_slots; // empty for most
};

// A plain label inside a group (the two of 杀五行).
struct CategoryLabel {
    std::string name, caption; // GBK
    int left = 0, top = 0, width = 0;
};

struct CategoryGroup {
    std::string name, title; // GBK
    int left = 0, top = 0, width = 300, height = 0;
    std::vector<CategoryBox> boxes;
    std::vector<CategoryLabel> labels;
};

constexpr int kCategoryBoxHeight = 24;

const std::vector<CategoryGroup>& category_table();
// The attribute word a box key stands for ("尾0" -> "0尾", "合13" -> "13合", "金号" -> "金").
std::string category_word(const std::string& key);

} // namespace pikora
