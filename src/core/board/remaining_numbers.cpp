/*
 * Builds the remaining-numbers text purely from the input passed in, without reading the board
 * itself. remaining_numbers_text() writes header, body and stamp; the body is either one list of
 * the live numbers or the twelve rows of slot_rows() in the order the layout picks. The printed
 * count is the caller's live_count and is not recounted from the live flags, so the caller must
 * keep the two in step.
 */
#include "core/board/remaining_numbers.h"

#include "core/common/site_settings.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <cstdio>

namespace pikora {
namespace {

const char kCrLf[] = "\r\n";

// Row order of the two row layouts, as slots.
constexpr std::array<int, 12> kNumberOrderRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Slots run backwards through the zodiac, so 鼠 牛 虎 are 1, 12, 11.
constexpr std::array<int, 12> kZodiacOrderRows = {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

} // namespace

ResultLayout choose_result_layout(bool numbers_only_ticked, bool zodiac_arrangement_ticked)
{
    if (numbers_only_ticked)
        return ResultLayout::NumbersOnly;
    return zodiac_arrangement_ticked ? ResultLayout::ZodiacOrder : ResultLayout::NumberOrder;
}

std::array<std::string, 12> slot_rows(const LiveBalls& live)
{
    std::array<std::string, 12> rows;
    // Slot 1 has five cells (01 13 25 37 49), the others four. A killed ball leaves blanks as wide
    // as a number, which keeps the columns aligned.
    for (int slot = 1; slot <= 12; ++slot)
        for (int n = slot; n <= 49; n += 12)
            rows[std::size_t(slot - 1)] += live[std::size_t(n - 1)] ? gbk::two_digits(n) + " " : "   ";
    return rows;
}

std::string pick_stamp(const DateTime& t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string remaining_numbers_text(const PickTextInput& in)
{
    static const std::string colon = gbk::from_utf8("："), count_head = gbk::from_utf8("号码数："),
                             ma = gbk::from_utf8("码"), result_head = gbk::from_utf8("挑码结果："),
                             total_open = gbk::from_utf8("(共"), total_close = gbk::from_utf8("码)"),
                             stamp_open = gbk::from_utf8("【"), stamp_close = gbk::from_utf8("】");

    std::string text = copy_block_header(in.caption, in.site_line) + kCrLf;
    if (in.layout == ResultLayout::NumbersOnly) {
        text += result_head;
        for (int n = 1; n <= 49; ++n)
            if (in.live[std::size_t(n - 1)])
                text += gbk::two_digits(n) + " ";
        // The count is in full-width digits here, but in ASCII digits under the rows.
        text += total_open + gbk::full_width_digits(in.live_count) + total_close + kCrLf;
    } else {
        const auto rows = slot_rows(in.live);
        const auto& order = in.layout == ResultLayout::ZodiacOrder ? kZodiacOrderRows : kNumberOrderRows;
        for (int slot : order)
            text += slot_animal(slot) + colon + rows[std::size_t(slot - 1)] + kCrLf;
        text += kCrLf + count_head + std::to_string(in.live_count) + ma + kCrLf;
    }
    text += kCrLf + stamp_open + pick_stamp(in.time) + stamp_close + kCrLf;
    return text;
}

} // namespace pikora
