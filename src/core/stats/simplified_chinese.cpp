/*
 * Looks up each two-byte character of GBK text in a table indexed by its code, stepping over lead
 * and trail together so that a trail byte is not read as a character start.
 */
#include "core/stats/simplified_chinese.h"

#include "core/stats/simplify_table.h"

namespace pikora {

void to_simplified_chinese_in_place(std::string& text)
{
    const auto& table = simplify_codes();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A lead byte at the very end has no trail to pair with and stays unchanged.
        if (c < 0x80 || i + 1 >= n) {
            ++i;
            continue;
        }
        const std::uint16_t code = std::uint16_t(c << 8 | static_cast<unsigned char>(text[i + 1]));
        const std::uint16_t to = table[code];
        if (to != code) {
            text[i] = char(to >> 8);
            text[i + 1] = char(to & 0xFF);
        }
        i += 2;
    }
}

std::string to_simplified_chinese(std::string_view gbk_text)
{
    std::string out(gbk_text);
    to_simplified_chinese_in_place(out);
    return out;
}

} // namespace pikora
