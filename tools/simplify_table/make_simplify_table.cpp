// Writes the traditional-to-simplified table of GBK characters as a C++
// source: every two-byte GBK code whose OpenCC character mapping is one other
// two-byte GBK character, with that character. Only the character table is
// read; a phrase table would change a character by its neighbours.
#include "core/common/encoding.h"

#include <DictEntry.hpp>
#include <MarisaDict.hpp>
#include <SerializableDict.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

bool is_gbk_trail(int t) { return t >= 0x40 && t <= 0xFE && t != 0x7F; }

// The lines of a batch that went through a converter, each handed on with
// the item it was made from, while both last.
template <typename Item, typename Visit>
void for_each_line(const std::string& batch, const std::vector<Item>& items, Visit&& visit)
{
    std::size_t pos = 0;
    for (const Item& item : items) {
        const std::size_t end = batch.find('\n', pos);
        if (end == std::string::npos)
            return;
        visit(item, batch.substr(pos, end - pos));
        pos = end + 1;
    }
}

std::vector<std::pair<std::uint16_t, std::uint16_t>> simplified_pairs(const opencc::MarisaDict& dict)
{
    // All two-byte codes through the converters in one go, one per line.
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
    for_each_line(utf8, codes, [&](std::uint16_t code, const std::string& ch) {
        if (ch.empty())
            return;
        auto entry = dict.Match(ch.data(), ch.size());
        if (entry.IsNull())
            return;
        std::string value = entry.Get()->GetDefault();
        if (value.empty() || value == ch || value.find('\n') != std::string::npos)
            return;
        changed.push_back(code);
        simplified_lines += value;
        simplified_lines += '\n';
    });

    std::vector<std::pair<std::uint16_t, std::uint16_t>> pairs;
    for_each_line(gbk::from_utf8(simplified_lines), changed, [&](std::uint16_t code, const std::string& ch) {
        // Kept when the simplified form is not one two-byte character.
        if (ch.size() == 2 && static_cast<unsigned char>(ch[0]) >= 0x80)
            pairs.emplace_back(code, std::uint16_t(static_cast<unsigned char>(ch[0]) << 8 |
                                                   static_cast<unsigned char>(ch[1])));
    });
    return pairs;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_simplify_table TSCharacters.ocd2 out.cpp\n");
        return 2;
    }
    std::shared_ptr<opencc::MarisaDict> dict;
    try {
        dict = opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_simplify_table: cannot read %s: %s\n", argv[1], e.what());
        return 1;
    }
    const auto pairs = simplified_pairs(*dict);
    if (pairs.empty()) {
        std::fprintf(stderr, "make_simplify_table: %s gave no characters\n", argv[1]);
        return 1;
    }
    std::string out = "// Generated at build time from OpenCC's character table; do not edit.\n"
                      "#include \"core/stats/simplify_table.h\"\n\n"
                      "namespace pikora {\n\n"
                      "const SimplifyPair kSimplifyPairs[] = {\n";
    char line[48];
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        std::snprintf(line, sizeof line, "{0x%04X,0x%04X},%s", pairs[k].first, pairs[k].second,
                      k % 6 == 5 ? "\n" : " ");
        out += line;
    }
    out += "\n};\n\nconst std::size_t kSimplifyPairCount = " + std::to_string(pairs.size()) +
           ";\n\n} // namespace pikora\n";
    std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << out;
        if (!f.flush()) {
            std::fprintf(stderr, "make_simplify_table: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "make_simplify_table: cannot rename to %s\n", argv[2]);
        return 1;
    }
    return 0;
}
