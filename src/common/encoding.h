// GBK <-> UTF-8 for the window boundary. Bytes that do not convert become
// U+FFFD (to UTF-8) or "?" (to GBK); the rest of the text is always kept.
#pragma once

#include <string>
#include <string_view>

namespace gbk {

std::string to_utf8(std::string_view gbk_text);
std::string from_utf8(std::string_view utf8_text);

} // namespace gbk
