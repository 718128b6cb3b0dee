/*
 * Works out the attribute words of the numbers 1 to 49 once, on first use, and answers lookups
 * from the stored tables. build() fills a record per number and, in the same pass, the reverse map
 * from word to numbers, so the two directions agree. Words are written here as UTF-8 and turned
 * into GBK by G(), so a lookup needs a GBK key. The category rows are a separate list that must
 * spell its words exactly as build() composes them, because a word is the only link between the
 * two.
 */
#include "core/board/number_attributes.h"

#include "core/common/encoding.h"
#include "core/common/table_order.h"

#include <algorithm>
#include <unordered_map>

namespace pikora {
namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }
std::string num(int n) { return std::to_string(n); }

// is_transparent, together with std::equal_to<>, lets find() take a string_view, so a lookup
// builds no temporary std::string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordMap = std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>>;

// The one place the 2020 assignments are written down.
constexpr int kRed[] = {1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30, 34, 35, 40, 45, 46};
// A number in neither list becomes 绿: 17 red and 16 blue leave 16.
constexpr int kBlue[] = {3, 4, 9, 10, 14, 15, 20, 25, 26, 31, 36, 37, 41, 42, 47, 48};
// Index 0 is slot 1. The animals run backwards through the zodiac because a higher number stands
// for an earlier year.
constexpr const char* kSlotAnimals[12] = {"鼠", "猪", "狗", "鸡", "猴", "羊", "马", "蛇", "龙", "兔", "虎", "牛"};
// One word per pair of years in the 60-year cycle, starting with 1984 and 1985.
constexpr const char* kNayin[30] = {"金", "火", "木", "土", "金", "火", "水", "土", "金", "木",
                                     "水", "土", "火", "木", "水", "金", "火", "木", "土", "金",
                                     "火", "水", "土", "金", "木", "水", "土", "火", "木", "水"};

struct SlotSet {
    const char* word;
    std::vector<int> slots;
};
// The slots refer to the order of kSlotAnimals, so 家畜 is 猪 狗 鸡 羊 马 牛. Keep each list ascending:
// slots_of() returns it as written.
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
    // The second modulo keeps years before 1984 inside 0..59: 1972 gives -12, then 48, and word 24
    // is 木.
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

// The order of the steps matters: the animals come first because the records copy them, and the
// zodiac sets come last because they read the slot of every record.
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
        // For 38 this gives tens 3, u 8 and s 11, hence 8尾, 11合, 1合尾, 3头 and 3头双.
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
        // Digit sums run from 1 to 13 (49), so 合小 covers 1..6 and 合大 covers 7..13.
        r.digit_sum_size = he + (s > 6 ? da : xiao);
        r.digit_sum_tail = num(s % 10) + he + wei;
        r.head = num(tens) + tou;
        r.half_head = r.head + par;
        // Seven numbers to a segment: 7 is still 1段, 8 starts 2段 and 49 ends 7段.
        r.segment = num((n - 1) / 7 + 1) + duan;
        r.mod3 = "3" + yu + num(n % 3);
        r.mod4 = "4" + yu + num(n % 4);
        r.mod6 = "6" + yu + num(n % 6);
        r.mod7 = "7" + yu + num(n % 7);
        r.wave = G(is_in(kRed, n) ? "红" : is_in(kBlue, n) ? "蓝" : "绿");
        r.half_wave = r.wave + par;
        r.slot = (n - 1) % 12 + 1;
        r.animal = t.animals[r.slot];
        // This runs while tables() is still initialising its static, so nothing called from here
        // may go back through tables(); element_in_year() reads only kNayin.
        r.element = element_in_year(n, 2020);

        // All these fields share one map, so a word must not occur in two of them, or a number
        // could be entered twice under it. Counting n upwards is what keeps the lists ascending.
        for (const std::string* w : {&r.size, &r.parity, &r.size_parity, &r.tail, &r.tail_size, &r.digit_sum,
                                     &r.digit_sum_parity, &r.digit_sum_size, &r.digit_sum_tail, &r.head,
                                     &r.half_head, &r.segment, &r.mod3, &r.mod4, &r.mod6, &r.mod7, &r.wave,
                                     &r.half_wave, &r.animal, &r.element})
            t.members[*w].push_back(n);
        // A wave is found under both its short and its long word, 红 and 红波.
        t.members[r.wave + G("波")].push_back(n);
    }

    for (int k = 1; k <= 12; ++k)
        t.slots[t.animals[k]] = {k};
    for (const SlotSet& set : zodiac_sets())
        t.slots[G(set.word)] = set.slots;
    // 12 is divisible by 3, 4 and 6, so all numbers of a slot leave the same remainder as the slot
    // itself: 29 is in slot 5, and both leave 1 modulo 4. That fails for 7, so the 7余 words have
    // no slots.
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

using C = AttributeCategory;

struct CategoryRow {
    C id;
    const char* name;
    const char* words; // blank-separated
};

constexpr CategoryRow kCategoryRows[] = {
    {C::zodiac, "生肖", "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪"},
    {C::elements, "五行", "金 木 水 火 土"},
    {C::tail, "尾数", "0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾"},
    {C::wave, "波色", "红 绿 蓝"},
    {C::half_wave, "半波", "红单 红双 蓝单 蓝双 绿单 绿双"},
    {C::parity, "单双", "单 双"},
    {C::size, "大小", "大 小"},
    {C::size_parity, "半单双", "大单 小单 大双 小双"},
    {C::tail_size, "尾数大小", "大尾 小尾"},
    {C::digit_sum_parity, "合数单双", "合单 合双"},
    {C::digit_sum_size, "合数大小", "合大 合小"},
    {C::digit_sum, "合数", "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 11合 12合 13合"},
    {C::digit_sum_tail, "合尾", "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾"},
    {C::head, "头数", "0头 1头 2头 3头 4头"},
    {C::half_head, "半头", "0头单 0头双 1头单 1头双 2头单 2头双 3头单 3头双 4头单 4头双"},
    {C::segment, "段数", "1段 2段 3段 4段 5段 6段 7段"},
    {C::mod3, "模三类", "3余0 3余1 3余2"},
    {C::mod4, "模四类", "4余0 4余1 4余2 4余3"},
    {C::mod6, "模六类", "6余0 6余1 6余2 6余3 6余4 6余5"},
    {C::mod7, "模七类", "7余0 7余1 7余2 7余3 7余4 7余5 7余6"},
};

// attribute_category() uses the enum value as an index, so a row out of order would return another
// category's words.
static_assert(rows_follow_enum(kCategoryRows, kAttributeCategoryCount, [](const auto& r) { return r.id; }),
              "one row per AttributeCategory, in enum order");

std::vector<AttributeCategoryWords> build_categories()
{
    std::vector<AttributeCategoryWords> out;
    for (const CategoryRow& row : kCategoryRows) {
        AttributeCategoryWords c{row.id, G(row.name), {}};
        std::string_view words(row.words);
        while (!words.empty()) {
            // At the last word blank is npos: substr() then takes the rest, and removing the whole
            // view ends the loop.
            const std::size_t blank = words.find(' ');
            c.words.push_back(G(words.substr(0, blank)));
            words.remove_prefix(blank == std::string_view::npos ? words.size() : blank + 1);
        }
        out.push_back(std::move(c));
    }
    return out;
}

const Tables& tables()
{
    // Built once and never changed afterwards, which is why references into it can be handed out.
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
    // Static, so that an unknown word can also be answered with a reference that stays valid.
    static const std::vector<int> none;
    const auto& m = tables().members;
    auto it = m.find(word);
    return it == m.end() ? none : it->second;
}

std::vector<int> members_of(std::string_view word) { return members_ref(word); }

// The digits are made by hand and are right for 0..99 only; 7 becomes 07.
std::string member_list(const std::vector<int>& numbers)
{
    std::string out;
    for (int n : numbers) {
        if (!out.empty())
            out += ' ';
        out += char('0' + n / 10);
        out += char('0' + n % 10);
    }
    return out;
}

std::vector<int> slots_of(std::string_view word)
{
    const auto& m = tables().slots;
    auto it = m.find(word);
    return it == m.end() ? std::vector<int>{} : it->second;
}

// Numbers 1, 13, 25, 37 and 49 share slot 1. There is no range check, but 0 gives slot 0, for
// which slot_animal() returns the empty string.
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

// Number 1 stands for the year itself and each further number for one year earlier: in 2020,
// number 1 takes 2020 (土) and number 49 takes 1972 (木).
std::string element_in_year(int number, int year) { return nayin_of_year(year - number + 1); }

const std::vector<AttributeCategoryWords>& attribute_categories()
{
    static const std::vector<AttributeCategoryWords> categories = build_categories();
    return categories;
}

const AttributeCategoryWords& attribute_category(AttributeCategory id)
{
    return attribute_categories()[static_cast<std::size_t>(id)];
}

} // namespace pikora
