#include "core/stats/category_words.h"

#include "core/common/gbk_text.h"

#include <algorithm>

namespace pikora {
namespace {

using C = StatCategoryId;

// The categories in expansion order: one whose words hold another's words
// comes first (半波 before 波色, 半单双 before 单双 and 大小, 合尾 before 合数,
// 半头 before 头数). Where two words of different categories overlap in a
// text, the earlier category's word takes the place.
constexpr C kExpansionOrder[] = {
    C::zodiac,    C::elements,       C::tail,      C::half_wave, C::wave,           C::size_parity, C::tail_size,
    C::digit_sum_parity, C::digit_sum_size, C::size, C::digit_sum_tail, C::digit_sum, C::half_head, C::head,
    C::parity,    C::segment,        C::mod3,      C::mod4,      C::mod6,           C::mod7,
};
static_assert(std::size(kExpansionOrder) == kStatCategoryCount);

std::vector<CategoryWord> build_words()
{
    std::vector<CategoryWord> words;
    for (C id : kExpansionOrder) {
        // Within a category too, a word goes before the words it holds (11合 before 1合).
        const std::vector<std::string>& all = attribute_category(id).words;
        std::vector<std::string> texts = all;
        std::stable_partition(texts.begin(), texts.end(), [&all](const std::string& w) {
            return std::any_of(all.begin(), all.end(),
                               [&w](const std::string& other) { return other != w && gbk::contains(w, other); });
        });
        for (std::string& text : texts) {
            CategoryWord w;
            w.text = std::move(text);
            w.category = id;
            w.members = members_of(w.text);
            w.group.push_back(' ');
            for (int n : w.members) {
                w.group += gbk::two_digits(n);
                w.group.push_back(' ');
            }
            words.push_back(std::move(w));
        }
    }
    return words;
}

} // namespace

const std::vector<CategoryWord>& category_words()
{
    static const std::vector<CategoryWord> words = build_words();
    return words;
}

int category_word_index(std::string_view word)
{
    const auto& words = category_words();
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].text == word)
            return int(i);
    return -1;
}

} // namespace pikora
