// The statistics page's own logic without the window: the table of its 164
// label buttons, the number run and the copied report block. GBK throughout.
#pragma once

#include "core/common/clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// One button that appends its caption and a blank to the statistics input.
struct StatLabelButton {
    std::string name;    // unit name: "T按钮1".."T按钮49", "T按钮_" + word
    std::string caption; // "01".."49" or the word ("红" for T按钮_红波, ...)
    int number = 0;      // 1..49 for the number buttons, 0 for the word buttons
    int left = 0, top = 0, width = 0, height = 0;
};

// All 164: the 49 number buttons in number order, then the 115 word buttons
// row by row, each row from left to right.
const std::vector<StatLabelButton>& stat_label_buttons();

// What a label button appends: its caption and one blank.
std::string stat_label_text(const StatLabelButton& button);

enum class NumberRunCheck {
    Ok,
    Empty,   // a box is empty: "请输入段数 --->"
    Invalid, // equal ends, above 49, or 0 and below: "请输入正确的段数 --->"
};

struct NumberRun {
    NumberRunCheck check = NumberRunCheck::Ok;
    std::string text; // what to append when check is Ok
};

// The run from the text of the first box to that of the second: the two ends
// as typed (a one-byte end gets a "0" in front), the whole numbers strictly
// between them in walking order as two digits, each followed by a blank.
NumberRun number_run(std::string_view first, std::string_view last);

// The copied report: the copy block header, an empty line, the report, and
// the stamp "\r\n\r\n【" + date-time text + "】\r\n".
std::string stat_report_block(std::string_view report, const DateTime& at);

} // namespace pikora
