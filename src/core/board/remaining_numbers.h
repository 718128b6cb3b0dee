// The remaining-numbers text of the home page: the Live numbers of the board
// as one row per zodiac slot or as one sorted list, with the count and a
// stamp, under the copy-block header. GBK, no Qt.
#pragma once

#include "core/common/clock.h"

#include <array>
#include <string>

namespace pikora {

enum class ResultLayout { NumbersOnly, ZodiacOrder, NumberOrder };

// The settings boxes as they stand at the click: numbers-only first, then the
// zodiac arrangement, else number order.
ResultLayout choose_result_layout(bool numbers_only_ticked, bool zodiac_arrangement_ticked);

// live[n - 1]: ball n is Live.
using LiveBalls = std::array<bool, 49>;

// SlotRow of slot 1..12: "nn " for a Live number, three blanks for a killed one.
std::array<std::string, 12> slot_rows(const LiveBalls& live);

// PickStamp: yyyy-MM-dd hh:mm:ss.
std::string pick_stamp(const DateTime& t);

struct PickTextInput {
    LiveBalls live{};
    int live_count = 0;      // LiveCount as the counter last set it
    ResultLayout layout = ResultLayout::NumberOrder;
    std::string caption;     // the window caption at the click (GBK)
    std::string site_line;   // the site line of the copy-block header (GBK)
    DateTime time;
};

// The whole text, every line ending in CR LF.
std::string remaining_numbers_text(const PickTextInput& in);

} // namespace pikora
