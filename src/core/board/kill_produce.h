// Kill and produce of typed numbers: which numbers a text lists, and what
// each ball becomes.
#pragma once

#include <array>
#include <string_view>

namespace pikora {

// Number n (1..49) is listed when the text holds its two ASCII digits, or else
// its two full-width digits, at a character start.
bool box_lists_number(std::string_view text, int n);

enum class BallWrite { Keep, Live, Killed };

// For balls 1..49 (index n - 1).
std::array<BallWrite, 49> kill_produce_plan(std::string_view text, bool accumulate, bool kill);

} // namespace pikora
