// GBK <-> UTF-8 for the window boundary. Bytes that are no character become
// U+FFFD (to UTF-8); a character without a GBK code is written in its GB18030
// form, and "?" only for a malformed UTF-8 sequence. The rest of the text is
// always kept.
#pragma once

#include <string>
#include <string_view>

namespace gbk {

std::string to_utf8(std::string_view gbk_text);
std::string from_utf8(std::string_view utf8_text);

} // namespace gbk
