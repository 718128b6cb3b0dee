// The fixed attributes of the numbers 01..49 (lunar year 2020). The one table
// that the board, the tips, the statistics and the records all read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

struct NumberRecord {
    int number = 0;
    std::string size, parity, size_parity;         // 大/小, 单/双, 小单..大双
    std::string tail, tail_size;                   // 0尾..9尾, 大尾/小尾
    std::string digit_sum, digit_sum_parity, digit_sum_size; // k合, 合单/合双, 合大/合小
    std::string digit_sum_tail;                    // 0合尾..9合尾
    std::string head, half_head;                   // 0头..4头, 0头单..4头双
    std::string segment;                           // 1段..7段
    std::string mod3, mod4, mod6, mod7;            // 3余r..7余r
    std::string wave, half_wave;                   // 红/蓝/绿, 红单..绿双
    int slot = 0;                                  // 1..12
    std::string animal;                            // of the slot
    std::string element;                           // of ElementTable2020
};

// All words are GBK byte strings.
const NumberRecord& attributes_of(int number);
// Numbers of a word in ascending order; empty for an unknown word.
std::vector<int> members_of(std::string_view word);
// The same list without a copy, for hot loops; lives for the whole run.
const std::vector<int>& members_ref(std::string_view word);
// A member list as it is written: two-digit numbers joined by single blanks.
std::string member_list(const std::vector<int>& numbers);
// Slots of a zodiac-aligned word in ascending order; empty otherwise.
std::vector<int> slots_of(std::string_view word);
int slot_of(int number);
const std::string& slot_animal(int slot);
// 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 as slots.
const std::array<int, 12>& natural_zodiac_order();
// Element word of `number` in `year` by the 纳音 rule.
std::string element_in_year(int number, int year);

// The twenty categories of attribute words, in the order of the statistics report.
enum class AttributeCategory {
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
constexpr int kAttributeCategoryCount = 20;

struct AttributeCategoryWords {
    AttributeCategory id;
    std::string name;               // GBK
    std::vector<std::string> words; // GBK, in the order the report lists them
};

// The one table of the 115 category words, in category order; a word's
// numbers are members_of(word). The statistics, their label buttons and the
// tips read it.
const std::vector<AttributeCategoryWords>& attribute_categories();
const AttributeCategoryWords& attribute_category(AttributeCategory id);

} // namespace pikora
