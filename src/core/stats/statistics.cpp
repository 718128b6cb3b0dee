#include "core/stats/statistics.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/stats/category_words.h"
#include "core/stats/stat_section.h"
#include "core/stats/working_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Every operation works on the same prepared text (with or without the
// full-width step), so the text is prepared once per run, not 21 times; the
// categories that delete nothing are counted together in one scan of it, and
// each of the others takes one scan.
//
// A deletion or an expansion only ever touches characters of the words
// involved, and a match never reaches over any other character. So the text
// falls apart into runs of word characters that can be treated one by one:
// a run without a word to delete is counted where it stands; only a run that
// holds one is copied and worked through the operation's steps as written.

namespace pikora {
namespace {

using C = StatCategoryId;

// One row per category, in slot order; its name and its labels (display
// order) are the attributes table's. Steps are the removals ("-w") and
// counts ("+w") in counting order; none given means: count the labels in
// display order.
struct CategoryRow {
    C id;
    bool half_width;
    const char* steps;
};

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
    {C::head, true,
     "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 +0头 +1头 +2头 +3头 +4头"},
    {C::half_head, true, ""},
    {C::segment, true, ""},
    {C::mod3, false, ""},
    {C::mod4, false, ""},
    {C::mod6, false, ""},
    {C::mod7, false, ""},
};

constexpr bool rows_in_slot_order()
{
    for (std::size_t i = 0; i < std::size(kCategoryRows); ++i)
        if (static_cast<std::size_t>(kCategoryRows[i].id) != i)
            return false;
    return std::size(kCategoryRows) == kStatCategoryCount;
}
static_assert(rows_in_slot_order(), "one row per category, in slot order");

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

// Character at a character start: its code (one byte, or lead << 8 | trail)
// and width.
inline unsigned code_at(const unsigned char* t, std::size_t i, std::size_t n, std::size_t& w)
{
    unsigned c = t[i];
    if (c >= 0x80 && i + 1 < n) {
        w = 2;
        return c << 8 | t[i + 1];
    }
    w = 1;
    return c;
}

// The characters of the 115 words, numbered 1..63; 0 stands for every other
// character. A word matches at a character start exactly when the numbers of
// the characters there are the word's, so the counts run on one number per
// character instead of on bytes.
class WordChars {
public:
    WordChars() : id_(65536, 0)
    {
        digit_.fill(-1);
        for (const CategoryWord& w : category_words()) {
            const auto* t = reinterpret_cast<const unsigned char*>(w.text.data());
            for (std::size_t i = 0, width = 0; i < w.text.size(); i += width) {
                unsigned code = code_at(t, i, w.text.size(), width);
                if (!id_[code]) {
                    id_[code] = std::uint8_t(++count_);
                    bytes_[std::size_t(count_)] = w.text.substr(i, width);
                    digit_[std::size_t(count_)] = (code >= '0' && code <= '9') ? int(code - '0') : -1;
                }
            }
        }
    }
    std::uint8_t id(unsigned code) const { return id_[code]; }
    const std::string& bytes(std::uint8_t id) const { return bytes_[id]; }
    int digit(std::uint8_t id) const { return digit_[id]; }
    std::string ids_of(std::string_view word) const
    {
        std::string ids;
        const auto* t = reinterpret_cast<const unsigned char*>(word.data());
        for (std::size_t i = 0, w = 0; i < word.size(); i += w)
            ids += char(id(code_at(t, i, word.size(), w)));
        return ids;
    }

private:
    std::vector<std::uint8_t> id_;
    std::array<std::string, 64> bytes_;
    std::array<int, 64> digit_;
    int count_ = 0;
};

const WordChars& word_chars()
{
    static const WordChars chars;
    return chars;
}

// A text as one number per character.
struct CharIds {
    std::vector<std::uint8_t> ids;
    std::size_t bytes = 0;
};

CharIds char_ids(std::string_view text)
{
    const WordChars& wc = word_chars();
    CharIds out;
    out.bytes = text.size();
    out.ids.resize(text.size());
    std::uint8_t* ids = out.ids.data();
    std::size_t m = 0;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0, w = 0; i < text.size(); i += w)
        ids[m++] = wc.id(code_at(t, i, text.size(), w));
    out.ids.resize(m);
    return out;
}

// A word as the numbers of its one to three characters.
struct IdWord {
    std::uint8_t ids[3] = {0, 0, 0};
    std::uint8_t n = 0;
    std::uint64_t mask = 0; // its characters as bits

    explicit IdWord(std::string_view gbk_word)
    {
        std::string s = word_chars().ids_of(gbk_word);
        n = std::uint8_t(s.size());
        for (std::size_t k = 0; k < s.size() && k < 3; ++k) {
            ids[k] = std::uint8_t(s[k]);
            mask |= std::uint64_t(1) << ids[k];
        }
    }
    // The first character is known to match.
    bool rest_matches(const std::uint8_t* t, std::size_t k, std::size_t m) const
    {
        if (m - k < n)
            return false;
        for (std::size_t j = 1; j < n; ++j)
            if (t[k + j] != ids[j])
                return false;
        return true;
    }
};

struct Step {
    bool remove = false;
    int label = -1; // display index of a counted label
    std::string word;
};

struct CategoryPlan {
    std::string name;
    bool half_width = false;
    std::vector<std::string> labels; // display order
    std::vector<IdWord> label_ids;
    std::vector<Step> steps;         // counting order
    std::vector<IdWord> removal_ids; // the removal steps' words
    std::uint64_t chars = 0;         // the characters of every step's word
    std::vector<std::vector<int>> labels_by_first;   // first character -> labels
    std::vector<std::vector<int>> removals_by_first; // first character -> removal words
    // Which characters can follow a first character in one of the words;
    // bit 0 marks a one-character word, which needs no follower.
    std::array<std::uint64_t, 64> followers{};
};

std::vector<CategoryPlan> build_plans()
{
    std::vector<CategoryPlan> plans;
    for (const CategoryRow& row : kCategoryRows) {
        const AttributeCategoryWords& category = attribute_category(row.id);
        CategoryPlan p;
        p.name = category.name;
        p.half_width = row.half_width;
        p.labels = category.words;
        if (*row.steps == 0) {
            for (std::size_t i = 0; i < p.labels.size(); ++i)
                p.steps.push_back({false, int(i), p.labels[i]});
        } else {
            for (std::string& s : split_blanks(row.steps)) {
                Step st;
                st.remove = s[0] == '-';
                st.word = s.substr(1);
                if (!st.remove)
                    st.label = int(std::find(p.labels.begin(), p.labels.end(), st.word) - p.labels.begin());
                p.steps.push_back(std::move(st));
            }
        }
        p.labels_by_first.resize(64);
        p.removals_by_first.resize(64);
        for (std::size_t i = 0; i < p.labels.size(); ++i) {
            p.label_ids.emplace_back(p.labels[i]);
            p.labels_by_first[p.label_ids.back().ids[0]].push_back(int(i));
        }
        for (const Step& st : p.steps) {
            IdWord w(st.word);
            p.chars |= w.mask;
            p.followers[w.ids[0]] |= std::uint64_t(1) << (w.n > 1 ? w.ids[1] : 0);
            if (st.remove) {
                p.removal_ids.push_back(w);
                p.removals_by_first[w.ids[0]].push_back(int(p.removal_ids.size() - 1));
            }
        }
        plans.push_back(std::move(p));
    }
    return plans;
}

const std::vector<CategoryPlan>& category_plans()
{
    static const std::vector<CategoryPlan> plans = build_plans();
    return plans;
}

struct CategoryCounts {
    std::vector<long long> counts; // display order
    long long bound = 0;           // text length when the first label is counted
};

// A run with a word to delete, worked through the steps as written.
struct RunOutcome {
    std::vector<int> counts;
    std::size_t deleted_before_count = 0;
};

RunOutcome work_run(const CategoryPlan& plan, std::string run)
{
    RunOutcome out;
    out.counts.assign(plan.labels.size(), 0);
    bool counted = false;
    for (const Step& st : plan.steps) {
        if (st.remove) {
            std::size_t before = run.size();
            run = gbk::replace_all(run, st.word, "");
            if (!counted)
                out.deleted_before_count += before - run.size();
        } else {
            counted = true;
            out.counts[std::size_t(st.label)] += gbk::count(run, st.word);
        }
    }
    return out;
}

CategoryCounts count_category(const CategoryPlan& plan, const CharIds& text)
{
    const WordChars& wc = word_chars();
    const std::size_t nl = plan.labels.size();
    CategoryCounts result;
    result.counts.assign(nl, 0);
    std::vector<std::size_t> next_free(nl, 0); // matches of one label never overlap
    std::vector<int> counted_in_run;
    std::unordered_map<std::string, RunOutcome> worked; // runs repeat: 合单, 0头双 ...
    std::size_t deleted = 0;

    const std::uint8_t* t = text.ids.data();
    const std::size_t m = text.ids.size();
    const std::uint64_t chars = plan.chars;
    bool in_run = false, dirty = false;
    std::size_t run_start = 0;
    auto end_run = [&](std::size_t end) {
        if (dirty) {
            std::string key(reinterpret_cast<const char*>(t + run_start), end - run_start);
            auto work = [&] {
                std::string run;
                for (char id : key)
                    run += wc.bytes(std::uint8_t(id));
                return work_run(plan, std::move(run));
            };
            RunOutcome once;
            const RunOutcome* outcome = &once;
            if (key.size() <= 32) { // short runs repeat; long ones are not kept
                auto it = worked.find(key);
                if (it == worked.end())
                    it = worked.emplace(key, work()).first;
                outcome = &it->second;
            } else {
                once = work();
            }
            for (std::size_t k = 0; k < nl; ++k)
                result.counts[k] += outcome->counts[k];
            deleted += outcome->deleted_before_count;
        }
        in_run = dirty = false;
    };
    for (std::size_t k = 0; k < m; ++k) {
        const std::uint8_t id = t[k];
        if (!((chars >> id) & 1)) { // id 0 is never among the bits
            if (in_run)
                end_run(k);
            continue;
        }
        if (!in_run) {
            in_run = true;
            run_start = k;
            counted_in_run.clear();
        }
        if (dirty)
            continue;
        const std::uint64_t follow = plan.followers[id];
        if (!(follow & 1) && !(k + 1 < m && ((follow >> t[k + 1]) & 1)))
            continue; // no word can start here
        for (int r : plan.removals_by_first[id])
            if (plan.removal_ids[std::size_t(r)].rest_matches(t, k, m)) {
                // This run is worked through the steps instead: take back
                // what was counted in it so far.
                for (int l : counted_in_run)
                    --result.counts[std::size_t(l)];
                dirty = true;
                break;
            }
        if (dirty)
            continue;
        for (int l : plan.labels_by_first[id]) {
            const IdWord& label = plan.label_ids[std::size_t(l)];
            if (k >= next_free[std::size_t(l)] && label.rest_matches(t, k, m)) {
                ++result.counts[std::size_t(l)];
                counted_in_run.push_back(l);
                next_free[std::size_t(l)] = k + label.n;
            }
        }
    }
    if (in_run)
        end_run(m);
    result.bound = (long long)(text.bytes - deleted);
    return result;
}

// ---- the overall count ----

struct Candidate {
    std::uint32_t pos; // character index
    std::uint32_t len; // characters
    int word;          // index in category_words()
};

// Two-digit numbers in the digits as they stream past: "ab" with a != b
// counts at every place, "aa" once per two in a row of the same digit.
class DigitPairs {
public:
    explicit DigitPairs(std::vector<long long>& counts) : counts_(counts) {}
    void digit(int d)
    {
        if (prev_ >= 0 && prev_ != d) {
            int v = prev_ * 10 + d;
            if (v >= 1 && v <= 49)
                ++counts_[std::size_t(v)];
        }
        if (d == streak_digit_) {
            ++streak_;
        } else {
            flush();
            streak_digit_ = d;
            streak_ = 1;
        }
        prev_ = d;
    }
    void other()
    {
        flush();
        prev_ = -1;
        streak_digit_ = -1;
        streak_ = 0;
    }

private:
    void flush()
    {
        if (streak_digit_ >= 1 && streak_digit_ <= 4)
            counts_[std::size_t(streak_digit_ * 11)] += streak_ / 2;
    }
    std::vector<long long>& counts_;
    int prev_ = -1, streak_digit_ = -1;
    long long streak_ = 0;
};

// The 49 counts of the text with every word read as its numbers. Words take
// their places in table order, a later word only where no earlier one stands;
// since that can only matter among overlapping matches, each cluster of
// overlapping matches is settled on its own.
std::vector<long long> count_numbers(const CharIds& text)
{
    const WordChars& wc = word_chars();
    const auto& words = category_words();
    static const std::vector<IdWord> word_ids = [&] {
        std::vector<IdWord> v;
        for (const CategoryWord& w : words)
            v.emplace_back(w.text);
        return v;
    }();
    static const std::vector<std::vector<int>> words_by_first = [&] {
        std::vector<std::vector<int>> by(64);
        for (std::size_t k = 0; k < word_ids.size(); ++k)
            by[word_ids[k].ids[0]].push_back(int(k));
        return by;
    }();

    std::vector<long long> counts(50, 0);
    DigitPairs pairs(counts);
    const std::uint8_t* t = text.ids.data();
    const std::size_t m = text.ids.size();

    auto feed = [&](std::size_t k) {
        int d = wc.digit(t[k]);
        if (d >= 0)
            pairs.digit(d);
        else
            pairs.other();
    };

    std::vector<Candidate> cluster, claimed;
    std::size_t cluster_start = 0, cluster_end = 0;
    auto settle = [&] {
        std::stable_sort(cluster.begin(), cluster.end(),
                         [](const Candidate& a, const Candidate& b) { return a.word < b.word; });
        claimed.clear();
        for (const Candidate& c : cluster) {
            bool free = std::none_of(claimed.begin(), claimed.end(), [&](const Candidate& o) {
                return c.pos < o.pos + o.len && o.pos < c.pos + c.len;
            });
            if (free)
                claimed.push_back(c);
        }
        std::sort(claimed.begin(), claimed.end(),
                  [](const Candidate& a, const Candidate& b) { return a.pos < b.pos; });
        std::size_t x = cluster_start;
        auto next = claimed.begin();
        while (x < cluster_end) {
            if (next != claimed.end() && next->pos == x) {
                for (int n : words[std::size_t(next->word)].members)
                    ++counts[std::size_t(n)];
                pairs.other(); // the group starts and ends with a blank
                x += next->len;
                ++next;
            } else {
                feed(x++);
            }
        }
        cluster.clear();
    };

    for (std::size_t k = 0; k < m; ++k) {
        const std::uint8_t id = t[k];
        if (!cluster.empty() && k >= cluster_end)
            settle();
        bool found = false;
        if (id)
            for (int w : words_by_first[id]) {
                const IdWord& word = word_ids[std::size_t(w)];
                if (word.rest_matches(t, k, m)) {
                    if (cluster.empty())
                        cluster_start = cluster_end = k;
                    cluster.push_back({std::uint32_t(k), std::uint32_t(word.n), w});
                    cluster_end = std::max(cluster_end, k + word.n);
                    found = true;
                }
            }
        if (!found && cluster.empty())
            feed(k);
    }
    if (!cluster.empty())
        settle();
    return counts;
}

std::string stat_overall(const CharIds& half_width_text, std::size_t input_length)
{
    std::vector<long long> counts = count_numbers(half_width_text);
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> v;
        for (int k = 1; k <= 49; ++k)
            v.push_back(gbk::two_digits(k));
        return v;
    }();
    std::vector<StatSectionLabel> labels;
    labels.reserve(49);
    for (int k = 1; k <= 49; ++k)
        labels.push_back({numbers[std::size_t(k - 1)], counts[std::size_t(k)]});
    return stat_overall_section(labels, (long long)input_length);
}

// The categories that delete nothing need no runs: their labels are counted
// together, in one scan of the text per text form.
struct PlainLabels {
    std::vector<IdWord> words;
    std::vector<std::pair<std::size_t, std::size_t>> owner; // plan, label
    std::vector<std::vector<int>> by_first;
    std::array<std::uint64_t, 64> followers{};
};

PlainLabels build_plain_labels(bool half_width)
{
    const auto& plans = category_plans();
    PlainLabels p;
    p.by_first.resize(64);
    for (std::size_t c = 0; c < plans.size(); ++c) {
        if (plans[c].half_width != half_width || !plans[c].removal_ids.empty())
            continue;
        for (std::size_t l = 0; l < plans[c].labels.size(); ++l) {
            const IdWord& w = plans[c].label_ids[l];
            p.by_first[w.ids[0]].push_back(int(p.words.size()));
            p.followers[w.ids[0]] |= std::uint64_t(1) << (w.n > 1 ? w.ids[1] : 0);
            p.words.push_back(w);
            p.owner.emplace_back(c, l);
        }
    }
    return p;
}

void count_plain_categories(bool half_width, const CharIds& text, std::vector<CategoryCounts>& results)
{
    static const PlainLabels forms[2] = {build_plain_labels(false), build_plain_labels(true)};
    const PlainLabels& p = forms[half_width ? 1 : 0];
    const auto& plans = category_plans();
    for (std::size_t c = 0; c < plans.size(); ++c)
        if (plans[c].half_width == half_width && plans[c].removal_ids.empty()) {
            results[c].counts.assign(plans[c].labels.size(), 0);
            results[c].bound = (long long)text.bytes;
        }
    std::vector<std::size_t> next_free(p.words.size(), 0);
    const std::uint8_t* t = text.ids.data();
    const std::size_t m = text.ids.size();
    for (std::size_t k = 0; k < m; ++k) {
        const std::uint8_t id = t[k];
        const std::uint64_t follow = p.followers[id]; // 0 for id 0
        if (!(follow & 1) && !(k + 1 < m && ((follow >> t[k + 1]) & 1)))
            continue;
        for (int w : p.by_first[id]) {
            const IdWord& word = p.words[std::size_t(w)];
            if (k >= next_free[std::size_t(w)] && word.rest_matches(t, k, m)) {
                auto [c, l] = p.owner[std::size_t(w)];
                ++results[c].counts[l];
                next_free[std::size_t(w)] = k + word.n;
            }
        }
    }
}

void count_categories(bool half_width, const CharIds& text, std::vector<CategoryCounts>& results)
{
    count_plain_categories(half_width, text, results);
    const auto& plans = category_plans();
    for (std::size_t c = 0; c < plans.size(); ++c)
        if (plans[c].half_width == half_width && !plans[c].removal_ids.empty())
            results[c] = count_category(plans[c], text);
}

std::string stat_category(const CategoryPlan& plan, const CategoryCounts& c)
{
    std::vector<StatSectionLabel> labels;
    labels.reserve(plan.labels.size());
    for (std::size_t k = 0; k < plan.labels.size(); ++k)
        labels.push_back({plan.labels[k], c.counts[k]});
    return stat_category_section(plan.name, labels, c.bound);
}

} // namespace

StatSectionText stat_sections_by_passes(std::string_view input_gbk, bool strip_brackets)
{
    const auto& plans = category_plans();
    std::vector<CategoryCounts> counts(plans.size());
    std::string text = prepare_stat_input(input_gbk, strip_brackets);
    count_categories(false, char_ids(text), counts);
    text = gbk::to_half_width(text);
    const CharIds ids = char_ids(text);
    std::string().swap(text);
    count_categories(true, ids, counts);

    StatSectionText sections;
    sections[0] = stat_overall(ids, input_gbk.size());
    for (std::size_t c = 0; c < plans.size(); ++c)
        sections[c + 1] = stat_category(plans[c], counts[c]);
    return sections;
}

std::string run_statistics(std::string_view input_gbk, bool strip_brackets)
{
    StatSectionText sections = stat_sections(input_gbk, strip_brackets);
    std::string report;
    std::size_t size = 0;
    for (const std::string& s : sections)
        size += s.size();
    report.reserve(size);
    for (const std::string& s : sections)
        report += s;
    return report;
}

} // namespace pikora
