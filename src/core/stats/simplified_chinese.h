// Traditional-to-simplified conversion of GBK text, character by character.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

// Every two-byte character whose simplified form is one two-byte GBK
// character is replaced by it; everything else stays, so the byte length
// never changes.
std::string to_simplified_chinese(std::string_view gbk_text);
void to_simplified_chinese_in_place(std::string& gbk_text);

} // namespace pikora
