// The file side of the settings page: what the load applies, the defaults,
// the save of the page's boxes, the style words. GBK throughout; each load
// and each save reads the file once.
#pragma once

#include "core/common/settings_store.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pikora {

// Only the exact text "真" is yes.
bool is_yes(std::string_view value);
// "真" or "假".
const std::string& yes_no(bool on);

// WindowStyle 0..3 and their words 标准, 蓝色, 绿色, 银色.
const std::string& style_word(int style);
// The style of a stored word: "标准" and the empty text are 0; nullopt for any other word.
std::optional<int> style_of_word(std::string_view word);

// The stored arrangement words.
const std::string& zodiac_arrangement_word(); // 生肖
const std::string& number_arrangement_word(); // 号码

// Pikorax.ini as load_settings applies it to the window.
struct ProgramSettings {
    bool always_on_top = false;
    std::optional<int> style;        // nullopt for an unknown word: the boxes keep their state
    bool zodiac_arrangement = false; // 排列 is 生肖
    bool numbers_only = false;
    bool record_details = false;
    bool bracket_filter = false;
    std::array<std::string, 3> live_urls; // 开奖网址 网址1..3
};

// One read of the file.
ProgramSettings read_program_settings();

// Columns of the records grids: the 19 detailed ones or the 8 plain ones.
int record_grid_columns(bool record_details);

// 置顶 真, 风格 标准, 排列 号码, 显示 假, 开奖记录显示详细项目 假,
// 统计时过滤括号内容 真, in this order, in one save. False when it failed.
[[nodiscard]] bool write_default_settings_file();

// The ticks of the settings page's boxes, as save_settings reads them.
struct SettingsBoxes {
    bool always_on_top = false;
    std::array<bool, 4> style{}; // 标准, 蓝色, 绿色, 银色
    bool zodiac_arrangement = false;
    bool number_arrangement = false;
    bool numbers_only = false;
    bool record_details = false;
    bool bracket_filter = false;
};

// Writes the page's keys from the boxes: the last ticked style box and the
// last ticked arrangement box win, and neither key is written when none of
// its boxes is ticked. One save; false when it failed.
[[nodiscard]] bool save_settings_file(const SettingsBoxes& boxes);

} // namespace pikora
