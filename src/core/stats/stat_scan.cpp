#include "core/stats/stat_scan.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/table_order.h"
#include "core/stats/bracket_filter.h"
#include "core/stats/category_words.h"
#include "core/stats/simplify_table.h"
#include "core/stats/stat_section.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Why runs: every word holds a Chinese character and at most three
// characters, and no word, deletion or expansion reaches over a character
// that is in no word. So the text falls into runs of word characters (the
// digits in both forms and the Chinese characters of the 115 words), and each
// run adds to the counts on its own: a run of digits only adds its two-digit
// numbers; any other run is worked through all 21 sections' steps as
// written, once per distinct run, and its additions are kept for the next
// time it comes. The bracket filter takes whole characters out; afterwards the
// runs that a cut took away or joined are taken back and the joined ones added.

namespace pikora {
namespace {

// Character ids: 0 for a character in no word, then the ASCII digits, the
// full-width digits (digits in the half-width view, no word character in the
// other), and the Chinese characters of the words.
constexpr std::uint8_t kDigitId = 1;      // 1..10
constexpr std::uint8_t kWideDigitId = 11; // 11..20
constexpr std::uint8_t kFirstCjkId = 21;
constexpr int kIdCount = 64;

// Bits of a character's class byte besides its id.
constexpr std::uint8_t kShrinks = 0x80; // its half-width form is one byte
constexpr std::uint8_t kBracket = 0x40; // low five bits: pair * 2 + (close ? 1 : 0) + 1
constexpr std::uint8_t kIdBits = 0x3F;

constexpr std::size_t kWordCount = 115;
constexpr std::size_t kCategoryCount = 20;
constexpr std::size_t kMaxLabels = 16; // of one category

// The counters of a run: two-digit pairs (previous digit * 10 + digit, 10
// standing for none), words taken by the expansion, category labels, and the
// bytes a category deletes before its first count.
constexpr std::size_t kPairs = 0;
constexpr std::size_t kClaimed = kPairs + 110;
constexpr std::size_t kLabels = kClaimed + kWordCount;
constexpr std::size_t kDeleted = kLabels + kWordCount;
constexpr std::size_t kCounters = kDeleted + kCategoryCount;

// One row per category, in slot order; its name and its labels (display
// order) are the attributes table's. Steps are the removals ("-w") and
// counts ("+w") in counting order, none given meaning: count the labels in
// display order.
struct CategoryRow {
    AttributeCategory id;
    bool half_width;
    const char* steps;
};

using C = AttributeCategory;
constexpr CategoryRow kCategoryRows[] = {
    {C::zodiac, false, ""},
    {C::elements, false, ""},
    {C::tail, true, ""},
    {C::wave, false, "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 +红 +蓝 +绿"},
    {C::half_wave, false, ""},
    {C::parity, false,
     "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 -大单 -大双 -小单 -小双 -合单 -合双 "
     "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 +单 +双"},
    {C::size, false, "-大单 -大双 -小单 -小双 -大尾 -小尾 -合大 -合小 +大 +小"},
    {C::size_parity, false, ""},
    {C::tail_size, false, ""},
    {C::digit_sum_parity, false, ""},
    {C::digit_sum_size, false, ""},
    {C::digit_sum, true,
     "-0合尾 -1合尾 -2合尾 -3合尾 -4合尾 -5合尾 -6合尾 -7合尾 -8合尾 -9合尾 +11合 +12合 +13合 "
     "-11合 -12合 -13合 +1合 +2合 +3合 +4合 +5合 +6合 +7合 +8合 +9合 +10合"},
    {C::digit_sum_tail, true, ""},
    {C::head, true, "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 +0头 +1头 +2头 +3头 +4头"},
    {C::half_head, true, ""},
    {C::segment, true, ""},
    {C::mod3, false, ""},
    {C::mod4, false, ""},
    {C::mod6, false, ""},
    {C::mod7, false, ""},
};

static_assert(rows_follow_enum(kCategoryRows, kCategoryCount, [](const CategoryRow& r) { return r.id; }),
              "one row per category, in slot order");

std::vector<std::string> split_blanks(const char* utf8)
{
    std::vector<std::string> out;
    std::string_view s(utf8);
    while (!s.empty()) {
        std::size_t e = s.find(' ');
        if (e != 0)
            out.push_back(gbk::from_utf8(s.substr(0, e)));
        if (e == std::string_view::npos)
            break;
        s.remove_prefix(e + 1);
    }
    return out;
}

struct Word {
    std::uint8_t ids[3] = {0, 0, 0}; // digits as ASCII digit ids
    std::uint8_t n = 0;
    std::uint8_t bytes = 0;
    int category = -1; // the category whose label it is
    int label = 0;     // display index there
};

struct Step {
    bool remove = false;
    int word = 0;
};

struct Category {
    std::string name;
    bool half_width = false;
    std::vector<int> labels; // word indices, display order
    std::vector<Step> steps; // counting order; empty: count the labels in display order
    std::array<bool, kWordCount> removes{};
    std::size_t first_label = 0; // counter of its first label
};

// The fixed tables: characters, words, categories. Built once.
struct Model {
    std::array<std::uint8_t, 128> ascii{};
    std::vector<std::uint8_t> wide;           // lead << 8 | trail -> class
    std::array<std::uint8_t, kIdCount> digit{}; // id -> digit value, for ids 1..20
    std::vector<Word> words;                  // expansion order
    std::array<std::vector<int>, kIdCount> by_first; // first id -> words
    std::vector<Category> categories;         // slot order
    std::vector<std::vector<int>> members;    // per word

    Model();
    int word_index(const std::string& gbk) const
    {
        const auto& cw = category_words();
        for (std::size_t i = 0; i < cw.size(); ++i)
            if (cw[i].text == gbk)
                return int(i);
        return -1;
    }
};

// The counters and ids above are sized for the word table as it is; a table
// that outgrows them is a build fault, told at the first run.
[[noreturn]] void table_outgrown(const char* what)
{
    std::fprintf(stderr, "statistics: the word table outgrows the scan's %s\n", what);
    std::abort();
}

Model::Model() : wide(65536, 0)
{
    const auto& cw = category_words();
    if (cw.size() != kWordCount)
        table_outgrown("word count");
    std::vector<std::uint8_t> cjk(65536, 0);
    std::uint8_t next = kFirstCjkId;
    words.resize(cw.size());
    members.resize(cw.size());
    for (std::size_t w = 0; w < cw.size(); ++w) {
        const std::string& t = cw[w].text;
        Word& word = words[w];
        for (std::size_t i = 0; i < t.size();) {
            unsigned c = static_cast<unsigned char>(t[i]);
            std::uint8_t id;
            if (c < 0x80) {
                if (c < '0' || c > '9')
                    table_outgrown("characters (a one-byte one other than a digit)");
                id = std::uint8_t(kDigitId + (c - '0'));
                word.bytes += 1;
                i += 1;
            } else {
                unsigned code = c << 8 | static_cast<unsigned char>(t[i + 1]);
                if (!cjk[code]) {
                    if (next == kIdCount)
                        table_outgrown("character ids");
                    cjk[code] = next++;
                }
                id = cjk[code];
                word.bytes += 2;
                i += 2;
            }
            if (word.n == 3)
                table_outgrown("word length");
            word.ids[word.n++] = id;
        }
        members[w] = cw[w].members;
        by_first[word.ids[0]].push_back(int(w));
    }

    for (int d = 0; d < 10; ++d) {
        ascii['0' + d] = std::uint8_t(kDigitId + d);
        digit[kDigitId + d] = std::uint8_t(d);
        digit[kWideDigitId + d] = std::uint8_t(d);
    }
    const auto& simplified = simplify_codes();
    for (unsigned code = 0x8000; code < 65536; ++code) {
        const unsigned s = simplified[code];
        const unsigned lead = s >> 8, trail = s & 0xFF;
        std::uint8_t v = cjk[s];
        if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9)
            v = std::uint8_t(kWideDigitId + (trail - 0xB0));
        if ((lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) ||
            (lead == 0xA1 && (trail == 0xA1 || trail == 0xAB || trail == 0xEE || trail == 0xEF)))
            v |= kShrinks;
        wide[code] = v;
    }
    const auto& pairs = bracket_pairs();
    for (std::size_t p = 0; p < pairs.size(); ++p)
        for (int side = 0; side < 2; ++side) {
            const std::string& b = side ? pairs[p].second : pairs[p].first;
            const std::uint8_t kind = std::uint8_t(kBracket | (p * 2 + std::size_t(side) + 1));
            if (b.size() == 1)
                ascii[static_cast<unsigned char>(b[0])] = kind;
            else {
                unsigned code = unsigned(static_cast<unsigned char>(b[0])) << 8 | static_cast<unsigned char>(b[1]);
                wide[code] = std::uint8_t((wide[code] & kShrinks) | kind);
            }
        }

    std::size_t counter = kLabels;
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        const CategoryRow& row = kCategoryRows[c];
        const AttributeCategoryWords& table = attribute_category(row.id);
        Category cat;
        cat.name = table.name;
        cat.half_width = row.half_width;
        cat.first_label = counter;
        for (const std::string& l : table.words) {
            int w = word_index(l);
            words[std::size_t(w)].category = int(c);
            words[std::size_t(w)].label = int(cat.labels.size());
            cat.labels.push_back(w);
        }
        if (cat.labels.size() > kMaxLabels)
            table_outgrown("labels of a category");
        counter += cat.labels.size();
        for (const std::string& s : split_blanks(row.steps)) {
            Step st{s[0] == '-', word_index(s.substr(1))};
            if (st.remove)
                cat.removes[std::size_t(st.word)] = true;
            cat.steps.push_back(st);
        }
        categories.push_back(std::move(cat));
    }
}

const Model& model()
{
    static const Model m;
    return m;
}

inline bool matches(const std::uint8_t* t, std::size_t len, std::size_t k, const Word& w)
{
    if (len - k < w.n)
        return false;
    for (std::size_t j = 0; j < w.n; ++j)
        if (t[k + j] != w.ids[j])
            return false;
    return true;
}

// Two-digit numbers of a stream of digits: "ab" counts at every place, "aa"
// once for every two in a row.
struct DigitPairs {
    int prev = 10;
    bool blocked = false;
    void digit(long long* acc, int d, long long sign)
    {
        const bool same = prev == d;
        const bool counts = !(same && blocked);
        acc[kPairs + std::size_t(prev * 10 + d)] += counts ? sign : 0;
        blocked = same && counts;
        prev = d;
    }
    void other()
    {
        prev = 10;
        blocked = false;
    }
};

struct Occurrence {
    std::uint32_t pos;
    std::uint16_t word;
    bool wide; // holds a full-width digit
};

// All 21 sections' additions of one run that holds a Chinese word character,
// worked through the steps as written.
class RunWorker {
public:
    explicit RunWorker(const Model& m) : m_(m) {}

    // acc[k] += what the run adds to counter k.
    void work(const std::uint8_t* ids, std::size_t len, long long* acc)
    {
        half_.resize(len);
        for (std::size_t k = 0; k < len; ++k)
            half_[k] = ids[k] >= kWideDigitId && ids[k] < kFirstCjkId ? std::uint8_t(ids[k] - 10) : ids[k];
        const std::uint8_t* h = half_.data();

        occ_.clear();
        for (std::size_t k = 0; k < len; ++k)
            for (int w : m_.by_first[h[k]]) {
                const Word& word = m_.words[std::size_t(w)];
                if (matches(h, len, k, word)) {
                    bool wide = false;
                    for (std::size_t j = 0; j < word.n; ++j)
                        wide |= ids[k + j] != h[k + j];
                    occ_.push_back({std::uint32_t(k), std::uint16_t(w), wide});
                }
            }

        overall(h, len, acc);
        categories(ids, len, acc);
    }

private:
    // Words take their places in expansion order, a later word only where no
    // earlier one stands; digits left between them pair up.
    void overall(const std::uint8_t* h, std::size_t len, long long* acc)
    {
        by_word_ = occ_;
        std::stable_sort(by_word_.begin(), by_word_.end(),
                         [](const Occurrence& a, const Occurrence& b) { return a.word < b.word; });
        taken_.assign(len, 0);
        claim_.assign(len, 0);
        for (const Occurrence& o : by_word_) {
            const std::uint8_t n = m_.words[o.word].n;
            bool free = true;
            for (std::size_t j = 0; j < n; ++j)
                free = free && !taken_[o.pos + j];
            if (!free)
                continue;
            for (std::size_t j = 0; j < n; ++j)
                taken_[o.pos + j] = 1;
            claim_[o.pos] = std::uint16_t(o.word + 1);
            ++acc[kClaimed + o.word];
        }
        DigitPairs pairs;
        for (std::size_t k = 0; k < len;) {
            if (claim_[k]) {
                pairs.other(); // the number group starts and ends with a blank
                k += m_.words[std::size_t(claim_[k] - 1)].n;
            } else {
                if (h[k] >= kDigitId && h[k] < kWideDigitId)
                    pairs.digit(acc, m_.digit[h[k]], 1);
                else
                    pairs.other();
                ++k;
            }
        }
    }

    void categories(const std::uint8_t* ids, std::size_t len, long long* acc)
    {
        for (std::size_t c = 0; c < kCategoryCount; ++c) {
            const Category& cat = m_.categories[c];
            bool removal = false;
            for (const Occurrence& o : occ_)
                if (cat.removes[o.word] && (cat.half_width || !o.wide)) {
                    removal = true;
                    break;
                }
            if (removal) {
                work_steps(cat, c, ids, len, acc);
                continue;
            }
            // Nothing is deleted: every occurrence of a label counts.
            std::uint32_t next_free[kMaxLabels] = {};
            for (const Occurrence& o : occ_) {
                const Word& w = m_.words[o.word];
                if (w.category != int(c) || (o.wide && !cat.half_width))
                    continue;
                if (o.pos < next_free[w.label])
                    continue;
                next_free[w.label] = o.pos + w.n;
                ++acc[cat.first_label + std::size_t(w.label)];
            }
        }
    }

    // The removals and counts one after the other on the run as the category
    // sees it (full-width digits match nothing without the half-width step).
    void work_steps(const Category& cat, std::size_t c, const std::uint8_t* ids, std::size_t len, long long* acc)
    {
        text_.resize(len);
        for (std::size_t k = 0; k < len; ++k)
            text_[k] = cat.half_width ? half_[k] : (ids[k] >= kWideDigitId && ids[k] < kFirstCjkId ? 0 : ids[k]);
        std::uint8_t* t = text_.data();
        std::size_t n = len;
        bool counted = false;
        for (const Step& st : cat.steps) {
            const Word& w = m_.words[std::size_t(st.word)];
            if (st.remove) {
                std::size_t out = 0;
                for (std::size_t k = 0; k < n;) {
                    if (matches(t, n, k, w)) {
                        if (!counted)
                            acc[kDeleted + c] += w.bytes;
                        k += w.n;
                    } else {
                        t[out++] = t[k++];
                    }
                }
                n = out;
            } else {
                counted = true;
                long long found = 0;
                for (std::size_t k = 0; k < n;) {
                    if (matches(t, n, k, w)) {
                        ++found;
                        k += w.n;
                    } else {
                        ++k;
                    }
                }
                acc[cat.first_label + std::size_t(w.label)] += found;
            }
        }
    }

    const Model& m_;
    std::vector<std::uint8_t> half_, text_, taken_;
    std::vector<std::uint16_t> claim_;
    std::vector<Occurrence> occ_, by_word_;
};

struct Delta {
    std::uint16_t counter;
    std::int32_t value;
};

// The additions of the runs seen so far, by their ids: runs of one or two
// characters in a direct table, runs of up to ten in a hash table.
class RunMemo {
public:
    static constexpr std::size_t kMaxLength = 10;

    RunMemo() : direct_(kIdCount * kIdCount, kNone), slots_(kSlots) {}

    // The deltas of a run, or null when it is not kept (and will not be).
    const Delta* find_or_add(const std::uint8_t* ids, std::size_t len, RunWorker& worker, std::uint32_t& count)
    {
        std::uint32_t* entry;
        if (len <= 2) {
            entry = &direct_[std::size_t(ids[0]) << 6 | (len == 2 ? ids[1] : 0)];
        } else {
            std::uint64_t key = 0;
            for (std::size_t k = 0; k < len; ++k)
                key = key << 6 | ids[k];
            std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
            while (slots_[i].key && slots_[i].key != key)
                i = (i + 1) & (kSlots - 1);
            if (!slots_[i].key) {
                if (used_ >= kSlots / 2)
                    return nullptr;
                ++used_;
                slots_[i].key = key;
                slots_[i].entry = kNone;
            }
            entry = &slots_[i].entry;
        }
        if (*entry == kNone)
            *entry = add(ids, len, worker);
        count = spans_[*entry].second;
        return pool_.data() + spans_[*entry].first;
    }

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);
    static constexpr unsigned kSlotBits = 12;
    static constexpr std::size_t kSlots = std::size_t(1) << kSlotBits;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t entry = kNone;
    };

    std::uint32_t add(const std::uint8_t* ids, std::size_t len, RunWorker& worker)
    {
        std::array<long long, kCounters> acc{};
        worker.work(ids, len, acc.data());
        const std::size_t first = pool_.size();
        for (std::size_t k = 0; k < kCounters; ++k)
            if (acc[k])
                pool_.push_back({std::uint16_t(k), std::int32_t(acc[k])});
        spans_.emplace_back(std::uint32_t(first), std::uint32_t(pool_.size() - first));
        return std::uint32_t(spans_.size() - 1);
    }

    std::vector<std::uint32_t> direct_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<Delta> pool_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans_;
};

class Scanner {
public:
    Scanner(const Model& m, std::string_view text, bool filter)
        : m_(m), text_(text), t_(reinterpret_cast<const unsigned char*>(text.data())), n_(text.size()),
          filter_(filter), worker_(m)
    {
        acc_.fill(0);
        run_.resize(256);
    }

    void run()
    {
        scan<true>(0, n_, 1);
        if (filter_)
            apply_cuts();
    }

    const std::array<long long, kCounters>& counters() const { return acc_; }
    long long shrinking() const { return shrink_; }
    long long cut_bytes() const { return cut_bytes_; }

private:
    // One character at a character start: its class byte and the next start.
    unsigned char_at(std::size_t i, std::size_t& next) const
    {
        const unsigned b = t_[i];
        if (b < 0x80) {
            next = i + 1;
            return m_.ascii[b];
        }
        // A lead byte at the very end pairs with the CR of the two line breaks.
        const unsigned trail = i + 1 < n_ ? t_[i + 1] : 0x0D;
        next = i + 2;
        return m_.wide[b << 8 | trail];
    }

    static bool is_word_char(unsigned v) { return (v & kBracket) == 0 && (v & kIdBits) != 0; }

    // Classify [from, to) and add (sign 1) or take back (sign -1) its runs;
    // the first pass also notes the brackets.
    template <bool First>
    void scan(std::size_t from, std::size_t to, int sign)
    {
        const std::uint8_t* ascii = m_.ascii.data();
        const std::uint8_t* wide = m_.wide.data();
        std::uint8_t* buf = run_.data();
        std::size_t cap = run_.size(), len = 0, run_start = from;
        bool cjk = false;
        std::size_t i = from;
        while (i < to) {
            const std::size_t at = i;
            const unsigned b = t_[i];
            unsigned v;
            if (b < 0x80) {
                v = ascii[b];
                i += 1;
            } else {
                const unsigned trail = i + 1 < n_ ? t_[i + 1] : 0x0D;
                v = wide[b << 8 | trail];
                i += 2;
            }
            if (v - 1 >= kIdBits) { // not a plain word character
                if (v == 0)
                    goto separator;
                if (v & kShrinks)
                    shrink_ += sign;
                if (v & kBracket) {
                    if (First && filter_)
                        note_bracket(v & 0x1F, at, len ? run_start : at);
                    goto separator;
                }
                v &= kIdBits;
                if (!v)
                    goto separator;
            }
            if (len == 0)
                run_start = at;
            if (len == cap) {
                run_.resize(cap * 2);
                buf = run_.data();
                cap = run_.size();
            }
            buf[len++] = std::uint8_t(v);
            cjk |= v >= kFirstCjkId;
            continue;
        separator:
            if (len) {
                add_run(buf, len, cjk, sign);
                len = 0;
                cjk = false;
            }
        }
        if (len)
            add_run(buf, len, cjk, sign);
    }

    void note_bracket(unsigned kind, std::size_t at, std::size_t run_start)
    {
        BracketPositions& bp = brackets_[(kind - 1) / 2];
        if ((kind - 1) % 2) {
            bp.closes.push_back(std::uint32_t(at));
        } else {
            bp.opens.push_back(std::uint32_t(at));
            if (run_start < at)
                runs_before_open_.emplace_back(std::uint32_t(at), std::uint32_t(run_start));
        }
    }

    void add_run(const std::uint8_t* ids, std::size_t len, bool cjk, int sign)
    {
        if (!cjk) {
            DigitPairs pairs;
            for (std::size_t k = 0; k < len; ++k)
                pairs.digit(acc_.data(), m_.digit[ids[k]], sign);
            return;
        }
        std::uint32_t count = 0;
        const Delta* d = len <= RunMemo::kMaxLength ? memo_.find_or_add(ids, len, worker_, count) : nullptr;
        if (d) {
            for (std::uint32_t k = 0; k < count; ++k)
                acc_[d[k].counter] += sign * (long long)d[k].value;
            return;
        }
        std::array<long long, kCounters> once{};
        worker_.work(ids, len, once.data());
        for (std::size_t k = 0; k < kCounters; ++k)
            acc_[k] += sign * once[k];
    }

    // The ids of the word characters from `from` up to `to` or the first
    // other character; returns where they end.
    std::size_t ids_from(std::size_t from, std::size_t to, std::vector<std::uint8_t>& out, bool& cjk) const
    {
        std::size_t i = from;
        while (i < to) {
            std::size_t next;
            const unsigned v = char_at(i, next);
            if (!is_word_char(v))
                break;
            out.push_back(std::uint8_t(v & kIdBits));
            cjk |= (v & kIdBits) >= kFirstCjkId;
            i = next;
        }
        return i;
    }

    // Takes back the run that starts at `from` (ending at `to` at the
    // latest), keeps its ids in `merged`, and returns where it ends.
    std::size_t take_back(std::size_t from, std::size_t to, std::vector<std::uint8_t>& merged, bool& merged_cjk)
    {
        part_.clear();
        bool cjk = false;
        const std::size_t end = ids_from(from, to, part_, cjk);
        if (!part_.empty()) {
            add_run(part_.data(), part_.size(), cjk, -1);
            merged.insert(merged.end(), part_.begin(), part_.end());
            merged_cjk |= cjk;
        }
        return end;
    }

    // The runs inside the cuts go; the runs on the two sides of a cut become
    // one, across as many cuts as they reach.
    void apply_cuts()
    {
        bool any = false;
        for (const BracketPositions& bp : brackets_)
            any |= !bp.opens.empty() && !bp.closes.empty();
        if (!any)
            return;
        for (BracketPositions& bp : brackets_) {
            bp.opens.shrink_to_fit();
            bp.closes.shrink_to_fit();
        }
        runs_before_open_.shrink_to_fit();
        const CutRanges cuts = bracket_cuts(text_, std::move(brackets_));
        // One walk over the cuts: the runs inside go, and those on both
        // sides are joined while their bytes are in the cache. The cuts lie
        // anywhere in the text, long out of the cache: ask for the next ones'
        // bytes ahead.
        constexpr std::size_t kAhead = 8;
        std::vector<std::uint8_t> merged;
        auto before = runs_before_open_.begin(); // both in text order
        for (std::size_t k = 0; k < cuts.size();) {
            merged.clear();
            bool cjk = false;
            const std::uint32_t a = cuts[k].first;
            while (before != runs_before_open_.end() && before->first < a)
                ++before;
            if (before != runs_before_open_.end() && before->first == a)
                take_back(before->second, a, merged, cjk);
            std::size_t j = k;
            for (;;) {
                if (j + kAhead < cuts.size()) {
                    __builtin_prefetch(t_ + cuts[j + kAhead].first);
                    if (cuts[j + kAhead].first >= 64)
                        __builtin_prefetch(t_ + cuts[j + kAhead].first - 64);
                }
                cut_bytes_ += cuts[j].second - cuts[j].first;
                scan<false>(cuts[j].first, cuts[j].second, -1);
                const std::size_t b = cuts[j].second;
                const bool more = j + 1 < cuts.size();
                const std::size_t end = take_back(b, more ? cuts[j + 1].first : n_, merged, cjk);
                if (more && end == cuts[j + 1].first) {
                    ++j;
                    continue;
                }
                break;
            }
            if (!merged.empty())
                add_run(merged.data(), merged.size(), cjk, 1);
            k = j + 1;
        }
    }

    const Model& m_;
    std::string_view text_;
    const unsigned char* t_;
    std::size_t n_;
    bool filter_;
    RunWorker worker_;
    RunMemo memo_;
    std::array<long long, kCounters> acc_;
    long long shrink_ = 0;
    long long cut_bytes_ = 0;
    std::vector<std::uint8_t> run_, part_;
    AllBracketPositions brackets_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs_before_open_; // open, start of the run before it
};

} // namespace

StatSectionText scan_stat_sections(std::string_view input_gbk, bool strip_brackets)
{
    const Model& m = model();
    Scanner scanner(m, input_gbk, strip_brackets);
    scanner.run();
    const auto& acc = scanner.counters();

    // The working text's length with and without the half-width step.
    const long long plain_length = (long long)input_gbk.size() + 4 - scanner.cut_bytes();
    const long long half_length = plain_length - scanner.shrinking();

    StatSectionText sections;
    {
        std::array<long long, 50> counts{};
        for (int n = 1; n <= 49; ++n)
            counts[std::size_t(n)] = acc[kPairs + std::size_t(n)];
        for (std::size_t w = 0; w < m.words.size(); ++w)
            if (long long c = acc[kClaimed + w])
                for (int n : m.members[w])
                    counts[std::size_t(n)] += c;
        static const std::vector<std::string> numbers = [] {
            std::vector<std::string> v;
            for (int k = 1; k <= 49; ++k)
                v.push_back(gbk::two_digits(k));
            return v;
        }();
        std::vector<StatSectionLabel> labels;
        labels.reserve(49);
        for (int n = 1; n <= 49; ++n)
            labels.push_back({numbers[std::size_t(n - 1)], counts[std::size_t(n)]});
        sections[0] = stat_overall_section(labels, (long long)input_gbk.size());
    }
    const auto& cw = category_words();
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
        const Category& cat = m.categories[c];
        std::vector<StatSectionLabel> labels;
        labels.reserve(cat.labels.size());
        for (std::size_t l = 0; l < cat.labels.size(); ++l)
            labels.push_back({cw[std::size_t(cat.labels[l])].text, acc[cat.first_label + l]});
        const long long bound = (cat.half_width ? half_length : plain_length) - acc[kDeleted + c];
        sections[c + 1] = stat_category_section(cat.name, labels, bound);
    }
    return sections;
}

} // namespace pikora
