// The balloon tips: one HTML text per unit, spelling out a category's members
// (home category boxes and statistics word buttons) or a short usage note.
// Every text is GBK; the unit is the Qt object name (GBK).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

struct BalloonTip {
    std::string unit;
    std::string html;
};

// The text after the red rule of every tip.
const std::string& tip_footer();
// Blue label, full-width colon, body, red rule, footer. An empty label
// writes no colon either.
std::string tip_html(std::string_view label, std::string_view body);

// The 120 boxes of the home page ("A选择框_...").
const std::vector<BalloonTip>& home_tips();
// The 115 word buttons of the statistics page ("T按钮_...").
const std::vector<BalloonTip>& statistics_tips();
// The notes of the records page: G编辑框_数据 and G选择框_加入统计.
const std::vector<BalloonTip>& records_tips();
// The notes of the settings page: F选择框_开奖记录显示详细项目 and F选择框_统计时过滤括号内容.
const std::vector<BalloonTip>& settings_tips();

} // namespace pikora
