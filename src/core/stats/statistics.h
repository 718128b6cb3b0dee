// The statistics report of an input text: the overall number count and the
// twenty category counts. Plain GBK in, plain GBK out; safe to call from any
// thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pikora {

constexpr int kStatSectionCount = 21;

// The sections in slot order: 综合, 生肖, 五行, 尾数, 波色, 半波, 单双, 大小,
// 半单双, 尾数大小, 合数单双, 合数大小, 合数, 合尾, 头数, 半头, 段数, 模三类,
// 模四类, 模六类, 模七类. A category whose total is 0 holds "".
using StatSectionText = std::array<std::string, kStatSectionCount>;

StatSectionText stat_sections(std::string_view input_gbk, bool strip_brackets);

// The whole report: the sections joined in slot order.
std::string run_statistics(std::string_view input_gbk, bool strip_brackets);

} // namespace pikora
