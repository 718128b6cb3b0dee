#include "core/common/ball_images.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

int u16(std::string_view gif, std::size_t at)
{
    return static_cast<unsigned char>(gif[at]) | static_cast<unsigned char>(gif[at + 1]) << 8;
}

TEST(BallImages, FiftyDistinct36By36Gif89aPicturesWithAFullColourTable)
{
    std::set<std::string_view> seen;
    for (int n = 0; n <= 49; ++n) {
        const std::string_view gif = n ? pikora::ball_image(n) : pikora::blank_ball_image();
        SCOPED_TRACE(n);
        ASSERT_GT(gif.size(), 13u + 768u);
        EXPECT_EQ(gif.substr(0, 6), "GIF89a");
        EXPECT_EQ(u16(gif, 6), 36);
        EXPECT_EQ(u16(gif, 8), 36);
        // Global colour table present, 2^(7+1) = 256 entries.
        const unsigned char packed = static_cast<unsigned char>(gif[10]);
        EXPECT_TRUE(packed & 0x80);
        EXPECT_EQ(packed & 0x07, 7);
        EXPECT_EQ(gif.back(), ';');
        seen.insert(gif);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_TRUE(pikora::ball_image(0).empty());
    EXPECT_TRUE(pikora::ball_image(50).empty());
}

} // namespace
