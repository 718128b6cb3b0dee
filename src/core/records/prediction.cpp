/*
 * Turns a date into fixed pseudo-predictions and formats them as a GBK report. predict multiplies
 * year, month and day, then walks kSteps; each step derives a fresh state.value from that product
 * and hands the state to its routine. The routines therefore do not depend on each other's value,
 * but the kill texts grow in table order.
 */
#include "core/records/prediction.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

namespace pikora {
namespace {

std::string G(const char* utf8) { return gbk::from_utf8(utf8); }

struct Step {
    int c, m;
    void (*routine)(PredictionState&);
};

constexpr Step kSteps[] = {
    {63, 159, predict_odd_even}, {1, 1089, predict_big_small}, {200, 368, add_kill_head},
    {314, 339, add_kill_head},   {15, 372, add_kill_head},     {83, 407, add_kill_tail},
    {177, 438, add_kill_tail},   {67, 128, add_kill_tail},     {302, 395, add_kill_zodiac},
    {19, 79, add_kill_zodiac},   {99, 414, add_kill_zodiac},
};

} // namespace

void predict_odd_even(PredictionState& state) { state.odd_even = G(state.value % 2 == 0 ? "双" : "单"); }

// The remainder is 0..48, so 25..48 count as 大 and 0..24 as 小.
void predict_big_small(PredictionState& state)
{
    state.value %= 49;
    state.big_small = G(state.value > 24 ? "大" : "小");
}

void add_kill_head(PredictionState& state)
{
    state.value %= 5;
    state.kill_heads += std::to_string(state.value) + " ";
}

void add_kill_tail(PredictionState& state)
{
    state.value %= 10;
    state.kill_tails += std::to_string(state.value) + " ";
}

void add_kill_zodiac(PredictionState& state)
{
    state.value %= 12;
    // Remainder 0 stands for 12, which keeps the written numbers in 01..12.
    state.kill_zodiacs += gbk::two_digits(state.value == 0 ? 12 : state.value) + " ";
}

PredictionState predict(const CalendarDate& date)
{
    // At most 2049 * 12 * 31 for a date of the range.
    const long long p = (long long)date.year * date.month * date.day;
    PredictionState state;
    for (const Step& s : kSteps) {
        // The second modulo keeps the value in 0..m-1 even for a negative product. For 2024-01-01
        // p is 2024: the first step gives 2087 % 159 = 20, 双, and the third gives 2224 % 368 = 16,
        // then 16 % 5 = head 1.
        state.value = int(((p + s.c) % s.m + s.m) % s.m);
        s.routine(state);
    }
    return state;
}

std::string prediction_report(std::string_view copy_block_header, const CalendarDate& date,
                              const PredictionState& prediction)
{
    std::string text(copy_block_header);
    text += G("预测时间：") + std::to_string(date.year) + G("年") + std::to_string(date.month) + G("月") +
            std::to_string(date.day) + G("日");
    text += "\r\n" + G("预测单双：") + prediction.odd_even;
    text += "\r\n" + G("预测大小：") + prediction.big_small;
    text += "\r\n" + G("预测杀头：") + prediction.kill_heads + G("头");
    text += "\r\n" + G("预测杀尾：") + prediction.kill_tails + G("尾");
    text += "\r\n" + G("预测杀肖：") + prediction.kill_zodiacs + G("肖") + "\r\n\r\n" + G("声明：仅供娱乐研究。") +
            "\r\n\r\n";
    return text;
}

} // namespace pikora
