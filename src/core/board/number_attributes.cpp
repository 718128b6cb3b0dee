#include "core/board/number_attributes.h"

#include "core/common/encoding.h"

#include <algorithm>
#include <unordered_map>

namespace pikora {
namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }
std::string num(int n) { return std::to_string(n); }

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordMap = std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>>;

// The one place the 2020 assignments are written down.
constexpr int kRed[] = {1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30, 34, 35, 40, 45, 46};
constexpr int kBlue[] = {3, 4, 9, 10, 14, 15, 20, 25, 26, 31, 36, 37, 41, 42, 47, 48};
constexpr const char* kSlotAnimals[12] = {"鼠", "猪", "狗", "鸡", "猴", "羊", "马", "蛇", "龙", "兔", "虎", "牛"};
constexpr const char* kNayin[30] = {"金", "火", "木", "土", "金", "火", "水", "土", "金", "木",
                                     "水", "土", "火", "木", "水", "金", "火", "木", "土", "金",
                                     "火", "水", "土", "金", "木", "水", "土", "火", "木", "水"};

struct SlotSet {
    const char* word;
    std::vector<int> slots;
};
const std::vector<SlotSet>& zodiac_sets()
{
    static const std::vector<SlotSet> sets = {
        {"金肖", {4, 5}},
        {"木肖", {10, 11}},
        {"水肖", {1, 2}},
        {"火肖", {7, 8}},
        {"土肖", {3, 6, 9, 12}},
        {"家畜", {2, 3, 4, 6, 7, 12}},
        {"野兽", {1, 5, 8, 9, 10, 11}},
        {"天肖", {2, 5, 7, 9, 10, 12}},
        {"地肖", {1, 3, 4, 6, 8, 11}},
        {"前肖", {1, 8, 9, 10, 11, 12}},
        {"后肖", {2, 3, 4, 5, 6, 7}},
        {"阴肖", {1, 2, 3, 7, 8, 9}},
        {"阳肖", {4, 5, 6, 10, 11, 12}},
        {"吉肖", {4, 6, 7, 8, 9, 10}},
        {"凶肖", {1, 2, 3, 5, 11, 12}},
        {"单笔画生肖", {1, 2, 4, 7, 8, 9}},
        {"双笔画生肖", {3, 5, 6, 10, 11, 12}},
    };
    return sets;
}

std::string nayin_of_year(int year)
{
    int k = ((year - 1984) % 60 + 60) % 60;
    return G(kNayin[k / 2]);
}

struct Tables {
    std::array<NumberRecord, 50> records;
    std::array<std::string, 13> animals; // by slot, [0] unused
    WordMap members;
    WordMap slots;
    std::string empty;
};

Tables build()
{
    Tables t;
    for (int k = 1; k <= 12; ++k)
        t.animals[k] = G(kSlotAnimals[k - 1]);

    auto is_in = [](const auto& list, int n) { return std::find(std::begin(list), std::end(list), n) != std::end(list); };
    const std::string da = G("大"), xiao = G("小"), dan = G("单"), shuang = G("双");
    const std::string wei = G("尾"), he = G("合"), tou = G("头"), duan = G("段"), yu = G("余");

    for (int n = 1; n <= 49; ++n) {
        NumberRecord& r = t.records[n];
        const int tens = n / 10, u = n % 10, s = tens + u;
        const std::string& par = (n % 2) ? dan : shuang;
        r.number = n;
        r.size = n > 24 ? da : xiao;
        r.parity = par;
        r.size_parity = r.size + par;
        r.tail = num(u) + wei;
        r.tail_size = (u > 4 ? da : xiao) + wei;
        r.digit_sum = num(s) + he;
        r.digit_sum_parity = he + ((s % 2) ? dan : shuang);
        r.digit_sum_size = he + (s > 6 ? da : xiao);
        r.digit_sum_tail = num(s % 10) + he + wei;
        r.head = num(tens) + tou;
        r.half_head = r.head + par;
        r.segment = num((n - 1) / 7 + 1) + duan;
        r.mod3 = "3" + yu + num(n % 3);
        r.mod4 = "4" + yu + num(n % 4);
        r.mod6 = "6" + yu + num(n % 6);
        r.mod7 = "7" + yu + num(n % 7);
        r.wave = G(is_in(kRed, n) ? "红" : is_in(kBlue, n) ? "蓝" : "绿");
        r.half_wave = r.wave + par;
        r.slot = (n - 1) % 12 + 1;
        r.animal = t.animals[r.slot];
        r.element = element_in_year(n, 2020);

        for (const std::string* w : {&r.size, &r.parity, &r.size_parity, &r.tail, &r.tail_size, &r.digit_sum,
                                     &r.digit_sum_parity, &r.digit_sum_size, &r.digit_sum_tail, &r.head,
                                     &r.half_head, &r.segment, &r.mod3, &r.mod4, &r.mod6, &r.mod7, &r.wave,
                                     &r.half_wave, &r.animal, &r.element})
            t.members[*w].push_back(n);
        t.members[r.wave + G("波")].push_back(n);
    }

    for (int k = 1; k <= 12; ++k)
        t.slots[t.animals[k]] = {k};
    for (const SlotSet& set : zodiac_sets())
        t.slots[G(set.word)] = set.slots;
    for (int m : {3, 4, 6})
        for (int r = 0; r < m; ++r) {
            std::vector<int>& v = t.slots[num(m) + yu + num(r)];
            for (int k = 1; k <= 12; ++k)
                if (k % m == r)
                    v.push_back(k);
        }
    for (const SlotSet& set : zodiac_sets()) {
        std::vector<int>& v = t.members[G(set.word)];
        for (int n = 1; n <= 49; ++n)
            if (is_in(set.slots, t.records[n].slot))
                v.push_back(n);
    }
    return t;
}

const Tables& tables()
{
    static const Tables t = build();
    return t;
}

} // namespace

const NumberRecord& attributes_of(int number)
{
    // Out of range gets the empty record (number 0, no words).
    if (number < 1 || number > 49)
        return tables().records[0];
    return tables().records[number];
}

const std::vector<int>& members_ref(std::string_view word)
{
    static const std::vector<int> none;
    const auto& m = tables().members;
    auto it = m.find(word);
    return it == m.end() ? none : it->second;
}

std::vector<int> members_of(std::string_view word) { return members_ref(word); }

std::vector<int> slots_of(std::string_view word)
{
    const auto& m = tables().slots;
    auto it = m.find(word);
    return it == m.end() ? std::vector<int>{} : it->second;
}

int slot_of(int number) { return (number - 1) % 12 + 1; }

const std::string& slot_animal(int slot)
{
    if (slot < 1 || slot > 12)
        return tables().empty;
    return tables().animals[slot];
}

const std::array<int, 12>& natural_zodiac_order()
{
    static const std::array<int, 12> order = {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return order;
}

std::string element_in_year(int number, int year) { return nayin_of_year(year - number + 1); }

} // namespace pikora
