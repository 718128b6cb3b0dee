// The prediction of the analysis page: fixed arithmetic on the chosen date's
// year, month and day, and the report one run appends (GBK, no Qt).
#pragma once

#include "core/records/lunar_date.h"

#include <string>
#include <string_view>

namespace pikora {

// The working values of one run. Each run has its own, so two runs never mix.
struct PredictionState {
    int value = 0;               // PredictionValue
    std::string odd_even;        // PredictOddEven: 单 or 双
    std::string big_small;       // PredictBigSmall: 大 or 小
    std::string kill_heads;      // PredictKillHeads: "4 3 0 "
    std::string kill_tails;      // PredictKillTails: "5 7 7 "
    std::string kill_zodiacs;    // PredictKillZodiacs: "02 02 07 "
};

// The step routines: each reads state.value (reducing it) and sets or extends its text.
void predict_odd_even(PredictionState& state);
void predict_big_small(PredictionState& state);
void add_kill_head(PredictionState& state);
void add_kill_tail(PredictionState& state);
void add_kill_zodiac(PredictionState& state);

// The eleven steps on the Gregorian year, month and day of `date`.
PredictionState predict(const CalendarDate& date);

// PredictionReport: the copy-block header, the date "%d年%d月%d日", the five
// predictions and the closing declaration, ending in CR LF.
std::string prediction_report(std::string_view copy_block_header, const CalendarDate& date,
                              const PredictionState& prediction);

} // namespace pikora
