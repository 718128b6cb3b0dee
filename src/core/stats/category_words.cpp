#include "core/stats/category_words.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

namespace pikora {
namespace {

using C = StatCategoryId;

struct WordRow {
    const char* utf8;
    C category;
};

// Expansion order; the groups follow from the number attributes.
constexpr WordRow kWordRows[] = {
    {"鼠", C::zodiac}, {"牛", C::zodiac}, {"虎", C::zodiac}, {"兔", C::zodiac},
    {"龙", C::zodiac}, {"蛇", C::zodiac}, {"马", C::zodiac}, {"羊", C::zodiac},
    {"猴", C::zodiac}, {"鸡", C::zodiac}, {"狗", C::zodiac}, {"猪", C::zodiac},
    {"金", C::elements}, {"木", C::elements}, {"水", C::elements}, {"火", C::elements}, {"土", C::elements},
    {"0尾", C::tail}, {"1尾", C::tail}, {"2尾", C::tail}, {"3尾", C::tail}, {"4尾", C::tail},
    {"5尾", C::tail}, {"6尾", C::tail}, {"7尾", C::tail}, {"8尾", C::tail}, {"9尾", C::tail},
    {"红双", C::half_wave}, {"红单", C::half_wave}, {"蓝双", C::half_wave},
    {"蓝单", C::half_wave}, {"绿双", C::half_wave}, {"绿单", C::half_wave},
    {"红", C::wave}, {"绿", C::wave}, {"蓝", C::wave},
    {"大单", C::size_parity}, {"小单", C::size_parity}, {"大双", C::size_parity}, {"小双", C::size_parity},
    {"大尾", C::tail_size}, {"小尾", C::tail_size},
    {"合单", C::digit_sum_parity}, {"合双", C::digit_sum_parity},
    {"合大", C::digit_sum_size}, {"合小", C::digit_sum_size},
    {"大", C::size}, {"小", C::size},
    {"0合尾", C::digit_sum_tail}, {"1合尾", C::digit_sum_tail}, {"2合尾", C::digit_sum_tail},
    {"3合尾", C::digit_sum_tail}, {"4合尾", C::digit_sum_tail}, {"5合尾", C::digit_sum_tail},
    {"6合尾", C::digit_sum_tail}, {"7合尾", C::digit_sum_tail}, {"8合尾", C::digit_sum_tail},
    {"9合尾", C::digit_sum_tail},
    {"11合", C::digit_sum}, {"12合", C::digit_sum}, {"13合", C::digit_sum},
    {"1合", C::digit_sum}, {"2合", C::digit_sum}, {"3合", C::digit_sum}, {"4合", C::digit_sum},
    {"5合", C::digit_sum}, {"6合", C::digit_sum}, {"7合", C::digit_sum}, {"8合", C::digit_sum},
    {"9合", C::digit_sum}, {"10合", C::digit_sum},
    {"0头单", C::half_head}, {"1头单", C::half_head}, {"2头单", C::half_head},
    {"3头单", C::half_head}, {"4头单", C::half_head},
    {"0头双", C::half_head}, {"1头双", C::half_head}, {"2头双", C::half_head},
    {"3头双", C::half_head}, {"4头双", C::half_head},
    {"0头", C::head}, {"1头", C::head}, {"2头", C::head}, {"3头", C::head}, {"4头", C::head},
    {"单", C::parity}, {"双", C::parity},
    {"1段", C::segment}, {"2段", C::segment}, {"3段", C::segment}, {"4段", C::segment},
    {"5段", C::segment}, {"6段", C::segment}, {"7段", C::segment},
    {"3余0", C::mod3}, {"3余1", C::mod3}, {"3余2", C::mod3},
    {"4余0", C::mod4}, {"4余1", C::mod4}, {"4余2", C::mod4}, {"4余3", C::mod4},
    {"6余0", C::mod6}, {"6余1", C::mod6}, {"6余2", C::mod6},
    {"6余3", C::mod6}, {"6余4", C::mod6}, {"6余5", C::mod6},
    {"7余0", C::mod7}, {"7余1", C::mod7}, {"7余2", C::mod7}, {"7余3", C::mod7},
    {"7余4", C::mod7}, {"7余5", C::mod7}, {"7余6", C::mod7},
};

static_assert(std::size(kWordRows) == 115);

std::vector<CategoryWord> build_words()
{
    std::vector<CategoryWord> words;
    words.reserve(std::size(kWordRows));
    for (const WordRow& row : kWordRows) {
        CategoryWord w;
        w.text = gbk::from_utf8(row.utf8);
        w.category = row.category;
        w.members = members_of(w.text);
        w.group.push_back(' ');
        for (int n : w.members) {
            w.group += gbk::two_digits(n);
            w.group.push_back(' ');
        }
        words.push_back(std::move(w));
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
