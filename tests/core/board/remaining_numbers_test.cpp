// The remaining-numbers text in its three layouts.
#include "core/board/remaining_numbers.h"
#include "core/common/encoding.h"

#include <gtest/gtest.h>

namespace {

using pikora::LiveBalls;
using pikora::ResultLayout;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

LiveBalls live_of(std::initializer_list<int> numbers)
{
    LiveBalls live{};
    for (int n : numbers)
        live[std::size_t(n - 1)] = true;
    return live;
}

LiveBalls all_live()
{
    LiveBalls live;
    live.fill(true);
    return live;
}

std::string text(const LiveBalls& live, int count, ResultLayout layout)
{
    pikora::PickTextInput in;
    in.live = live;
    in.live_count = count;
    in.layout = layout;
    in.caption = "Pikora2020";
    in.site_line = g("官方网站：site");
    in.time = {2020, 1, 25, 8, 5, 9};
    return pikora::remaining_numbers_text(in);
}

const std::string kHead = "\r\nPikora2020\r\n" + g("官方网站：site") + "\r\n\r\n";
const std::string kStamp = "\r\n" + g("【2020-01-25 08:05:09】") + "\r\n";

TEST(RemainingNumbers, FullBoardInNumberOrder)
{
    EXPECT_EQ(text(all_live(), 49, ResultLayout::NumberOrder),
              kHead + g("鼠：01 13 25 37 49 \r\n"
                        "猪：02 14 26 38 \r\n"
                        "狗：03 15 27 39 \r\n"
                        "鸡：04 16 28 40 \r\n"
                        "猴：05 17 29 41 \r\n"
                        "羊：06 18 30 42 \r\n"
                        "马：07 19 31 43 \r\n"
                        "蛇：08 20 32 44 \r\n"
                        "龙：09 21 33 45 \r\n"
                        "兔：10 22 34 46 \r\n"
                        "虎：11 23 35 47 \r\n"
                        "牛：12 24 36 48 \r\n"
                        "\r\n号码数：49码\r\n") +
                  kStamp);
}

TEST(RemainingNumbers, ZodiacOrderListsSlotOneThenTwelveDownToTwo)
{
    const std::string t = text(live_of({2, 13, 49}), 3, ResultLayout::ZodiacOrder);
    const std::string blank4 = std::string(12, ' ');
    std::string rows;
    rows += g("鼠：") + "   13       49 \r\n";
    for (const char* animal : {"牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗"})
        rows += g(animal) + g("：") + blank4 + "\r\n";
    rows += g("猪：") + "02          \r\n";
    EXPECT_EQ(t, kHead + rows + "\r\n" + g("号码数：3码") + "\r\n" + kStamp);
}

TEST(RemainingNumbers, KilledNumbersKeepTheirPlaceInTheRow)
{
    auto rows = pikora::slot_rows(live_of({49}));
    EXPECT_EQ(rows[0], std::string(12, ' ') + "49 ");
    EXPECT_EQ(rows[1], std::string(12, ' '));
    rows = pikora::slot_rows(LiveBalls{});
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(rows[std::size_t(k)], std::string(k == 0 ? 15 : 12, ' '));
}

TEST(RemainingNumbers, EmptyBoard)
{
    const std::string rows_text = text(LiveBalls{}, 0, ResultLayout::NumberOrder);
    EXPECT_NE(rows_text.find(g("鼠：") + std::string(15, ' ') + "\r\n" + g("猪：") + std::string(12, ' ') + "\r\n"),
              std::string::npos);
    EXPECT_NE(rows_text.find("\r\n\r\n" + g("号码数：0码") + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text(LiveBalls{}, 0, ResultLayout::NumbersOnly),
              kHead + g("挑码结果：(共０码)") + "\r\n" + kStamp);
}

TEST(RemainingNumbers, NumbersOnlyIsSortedAcrossSlotsWithAFullWidthCount)
{
    EXPECT_EQ(text(live_of({49, 2, 13}), 3, ResultLayout::NumbersOnly),
              kHead + g("挑码结果：02 13 49 (共３码)") + "\r\n" + kStamp);
    const std::string full = text(all_live(), 49, ResultLayout::NumbersOnly);
    EXPECT_NE(full.find(g("挑码结果：01 02 03 ")), std::string::npos);
    EXPECT_NE(full.find(g("48 49 (共４９码)")), std::string::npos);
}

TEST(RemainingNumbers, LayoutFollowsTheBoxesAtTheClick)
{
    EXPECT_EQ(pikora::choose_result_layout(true, true), ResultLayout::NumbersOnly);
    EXPECT_EQ(pikora::choose_result_layout(true, false), ResultLayout::NumbersOnly);
    EXPECT_EQ(pikora::choose_result_layout(false, true), ResultLayout::ZodiacOrder);
    EXPECT_EQ(pikora::choose_result_layout(false, false), ResultLayout::NumberOrder);
}

TEST(RemainingNumbers, StampPadsEveryFieldButTheYear)
{
    EXPECT_EQ(pikora::pick_stamp({2020, 1, 25, 8, 5, 9}), "2020-01-25 08:05:09");
    EXPECT_EQ(pikora::pick_stamp({2021, 12, 31, 23, 59, 0}), "2021-12-31 23:59:00");
}

} // namespace
