// The ball pictures (GIF data, 36 x 36): one per number in its wave colour,
// and the pale placeholder of a killed ball.
#pragma once

#include <string_view>

namespace pikora {

std::string_view ball_image(int number); // 1..49
std::string_view blank_ball_image();

} // namespace pikora
