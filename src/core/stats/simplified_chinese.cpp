#include "core/stats/simplified_chinese.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <DictEntry.hpp>
#include <MarisaDict.hpp>
#include <SerializableDict.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#ifndef PIKORA_OPENCC_DATA_DIR
#define PIKORA_OPENCC_DATA_DIR "/usr/share/opencc"
#endif

namespace pikora {
namespace {

// GBK code (lead << 8 | trail) -> simplified GBK code; identity where there is none.
using SimplifyTable = std::array<std::uint16_t, 65536>;

bool is_gbk_trail(int t) { return t >= 0x40 && t <= 0xFE && t != 0x7F; }

std::shared_ptr<opencc::MarisaDict> load_characters_dict()
{
    // Only the character table: a phrase table would change a character by
    // its neighbours.
    try {
        return opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(
            std::string(PIKORA_OPENCC_DATA_DIR) + "/TSCharacters.ocd2");
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<SimplifyTable> build_table()
{
    auto table = std::make_unique<SimplifyTable>();
    for (int code = 0; code < 65536; ++code)
        (*table)[code] = std::uint16_t(code);
    auto dict = load_characters_dict();
    if (!dict)
        return table;

    // Convert all two-byte codes in one go, one per line.
    std::vector<std::uint16_t> codes;
    std::string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (is_gbk_trail(trail)) {
                codes.push_back(std::uint16_t(lead << 8 | trail));
                all += char(lead);
                all += char(trail);
                all += '\n';
            }
    const std::string utf8 = gbk::to_utf8(all);

    std::vector<std::uint16_t> changed;
    std::string simplified_lines;
    std::size_t pos = 0;
    for (std::uint16_t code : codes) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string::npos)
            break;
        std::string_view ch(utf8.data() + pos, end - pos);
        pos = end + 1;
        if (ch.empty())
            continue;
        auto entry = dict->Match(ch.data(), ch.size());
        if (entry.IsNull())
            continue;
        std::string value = entry.Get()->GetDefault();
        if (value.empty() || value == ch || value.find('\n') != std::string::npos)
            continue;
        changed.push_back(code);
        simplified_lines += value;
        simplified_lines += '\n';
    }

    const std::string back = gbk::from_utf8(simplified_lines);
    pos = 0;
    for (std::uint16_t code : changed) {
        std::size_t end = back.find('\n', pos);
        if (end == std::string::npos)
            break;
        std::string_view ch(back.data() + pos, end - pos);
        pos = end + 1;
        // Keep the character when its simplified form is not one two-byte character.
        if (ch.size() == 2 && gbk::is_lead_byte(static_cast<unsigned char>(ch[0])))
            (*table)[code] = std::uint16_t(static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1]));
    }
    return table;
}

const SimplifyTable& simplify_table()
{
    static const std::unique_ptr<SimplifyTable> table = build_table();
    return *table;
}

} // namespace

void to_simplified_chinese_in_place(std::string& text)
{
    const SimplifyTable& table = simplify_table();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 || i + 1 >= n) {
            ++i;
            continue;
        }
        std::uint16_t code = std::uint16_t(c << 8 | static_cast<unsigned char>(text[i + 1]));
        std::uint16_t to = table[code];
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
