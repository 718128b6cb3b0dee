#include "stats/statistics.h"

#include "common/encoding.h"
#include "common/gbk_text.h"
#include "stats/category_words.h"
#include "stats/stat_section.h"
#include "stats/working_text.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Every operation works on the same prepared text (with or without the
// full-width step), so the text is prepared twice per run, not 21 times, and
// every count is taken in one scan of it.
//
// A deletion or an expansion only ever touches characters of the words
// involved, and a match never reaches over any other character. So the text
// falls apart into runs of word characters that can be treated one by one:
// a run without a word to delete is counted where it stands; only a run that
// holds one is copied and worked through the operation's steps as written.

namespace pikora {
namespace {

using C = StatCategoryId;

// One row per category, in slot order. Steps are the removals ("-w") and
// counts ("+w") in counting order; none given means: count the labels in
// display order.
struct CategoryRow {
    C id;
    const char* name;
    bool half_width;
    const char* labels;
    const char* steps;
};

constexpr CategoryRow kCategoryRows[] = {
    {C::zodiac, "生肖", false, "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪", ""},
    {C::elements, "五行", false, "金 木 水 火 土", ""},
    {C::tail, "尾数", true, "0尾 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾 9尾", ""},
    {C::wave, "波色", false, "红 绿 蓝", "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 +红 +蓝 +绿"},
    {C::half_wave, "半波", false, "红单 红双 蓝单 蓝双 绿单 绿双", ""},
    {C::parity, "单双", false, "单 双",
     "-红单 -红双 -蓝单 -蓝双 -绿单 -绿双 -大单 -大双 -小单 -小双 -合单 -合双 "
     "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 +单 +双"},
    {C::size, "大小", false, "大 小", "-大单 -大双 -小单 -小双 -大尾 -小尾 -合大 -合小 +大 +小"},
    {C::size_parity, "半单双", false, "大单 小单 大双 小双", ""},
    {C::tail_size, "尾数大小", false, "大尾 小尾", ""},
    {C::digit_sum_parity, "合数单双", false, "合单 合双", ""},
    {C::digit_sum_size, "合数大小", false, "合大 合小", ""},
    {C::digit_sum, "合数", true, "1合 2合 3合 4合 5合 6合 7合 8合 9合 10合 11合 12合 13合",
     "-0合尾 -1合尾 -2合尾 -3合尾 -4合尾 -5合尾 -6合尾 -7合尾 -8合尾 -9合尾 +11合 +12合 +13合 "
     "-11合 -12合 -13合 +1合 +2合 +3合 +4合 +5合 +6合 +7合 +8合 +9合 +10合"},
    {C::digit_sum_tail, "合尾", true, "0合尾 1合尾 2合尾 3合尾 4合尾 5合尾 6合尾 7合尾 8合尾 9合尾", ""},
    {C::head, "头数", true, "0头 1头 2头 3头 4头",
     "-0头单 -1头单 -2头单 -3头单 -4头单 -0头双 -1头双 -2头双 -3头双 -4头双 +0头 +1头 +2头 +3头 +4头"},
    {C::half_head, "半头", true, "0头单 0头双 1头单 1头双 2头单 2头双 3头单 3头双 4头单 4头双", ""},
    {C::segment, "段数", true, "1段 2段 3段 4段 5段 6段 7段", ""},
    {C::mod3, "模三类", false, "3余0 3余1 3余2", ""},
    {C::mod4, "模四类", false, "4余0 4余1 4余2 4余3", ""},
    {C::mod6, "模六类", false, "6余0 6余1 6余2 6余3 6余4 6余5", ""},
    {C::mod7, "模七类", false, "7余0 7余1 7余2 7余3 7余4 7余5 7余6", ""},
};

static_assert(std::size(kCategoryRows) == kStatCategoryCount);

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

inline bool matches_at(std::string_view text, std::size_t i, std::string_view word)
{
    return text.size() - i >= word.size() && text.compare(i, word.size(), word) == 0;
}

// The characters of the 115 words, numbered 1..63; 0 for every other character.
class WordChars {
public:
    WordChars() : id_(65536, 0)
    {
        for (const CategoryWord& w : category_words()) {
            const auto* t = reinterpret_cast<const unsigned char*>(w.text.data());
            for (std::size_t i = 0, width = 0; i < w.text.size(); i += width) {
                unsigned code = code_at(t, i, w.text.size(), width);
                if (!id_[code])
                    id_[code] = std::uint8_t(++count_);
            }
        }
    }
    std::uint8_t id(unsigned code) const { return id_[code]; }
    std::uint8_t first_id(std::string_view word) const
    {
        std::size_t w;
        return id(code_at(reinterpret_cast<const unsigned char*>(word.data()), 0, word.size(), w));
    }
    std::uint64_t mask_of(std::string_view word) const
    {
        std::uint64_t m = 0;
        const auto* t = reinterpret_cast<const unsigned char*>(word.data());
        for (std::size_t i = 0, w = 0; i < word.size(); i += w)
            m |= std::uint64_t(1) << id(code_at(t, i, word.size(), w));
        return m;
    }

private:
    std::vector<std::uint8_t> id_;
    int count_ = 0;
};

const WordChars& word_chars()
{
    static const WordChars chars;
    return chars;
}

struct Step {
    bool remove = false;
    int label = -1; // display index of a counted label
    std::string word;
};

struct CategoryPlan {
    std::string name;
    bool half_width = false;
    std::vector<std::string> labels; // display order
    std::vector<Step> steps;         // counting order
    std::uint64_t chars = 0;         // the characters of every step's word
    std::vector<std::vector<int>> labels_by_first;  // first character id -> labels
    std::vector<std::vector<int>> removes_by_first; // first character id -> removal steps
};

std::vector<CategoryPlan> build_plans()
{
    const WordChars& wc = word_chars();
    std::vector<CategoryPlan> plans;
    for (const CategoryRow& row : kCategoryRows) {
        CategoryPlan p;
        p.name = gbk::from_utf8(row.name);
        p.half_width = row.half_width;
        p.labels = split_blanks(row.labels);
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
        p.removes_by_first.resize(64);
        for (std::size_t i = 0; i < p.labels.size(); ++i)
            p.labels_by_first[wc.first_id(p.labels[i])].push_back(int(i));
        for (std::size_t i = 0; i < p.steps.size(); ++i) {
            p.chars |= wc.mask_of(p.steps[i].word);
            if (p.steps[i].remove)
                p.removes_by_first[wc.first_id(p.steps[i].word)].push_back(int(i));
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

CategoryCounts count_category(const CategoryPlan& plan, std::string_view text)
{
    const WordChars& wc = word_chars();
    const std::size_t nl = plan.labels.size();
    CategoryCounts result;
    result.counts.assign(nl, 0);
    std::vector<int> run_counts(nl, 0);
    std::vector<std::size_t> next_free(nl, 0); // matches of one label never overlap
    std::unordered_map<std::string, RunOutcome> worked;
    std::size_t deleted = 0;

    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    bool in_run = false, dirty = false;
    std::size_t run_start = 0;
    auto end_run = [&](std::size_t end) {
        if (dirty) {
            std::string run(text.substr(run_start, end - run_start));
            auto it = worked.find(run);
            if (it == worked.end())
                it = worked.emplace(run, work_run(plan, run)).first;
            for (std::size_t k = 0; k < nl; ++k)
                result.counts[k] += it->second.counts[k];
            deleted += it->second.deleted_before_count;
        } else {
            for (std::size_t k = 0; k < nl; ++k)
                result.counts[k] += run_counts[k];
        }
        std::fill(run_counts.begin(), run_counts.end(), 0);
        in_run = dirty = false;
    };
    for (std::size_t i = 0, w = 0; i < n; i += w) {
        std::uint8_t id = wc.id(code_at(t, i, n, w));
        if (!((plan.chars >> id) & 1) || id == 0) {
            if (in_run)
                end_run(i);
            continue;
        }
        if (!in_run) {
            in_run = true;
            run_start = i;
        }
        if (dirty)
            continue;
        for (int s : plan.removes_by_first[id])
            if (matches_at(text, i, plan.steps[std::size_t(s)].word)) {
                dirty = true;
                break;
            }
        if (dirty)
            continue;
        for (int k : plan.labels_by_first[id]) {
            const std::string& label = plan.labels[std::size_t(k)];
            if (i >= next_free[std::size_t(k)] && matches_at(text, i, label)) {
                ++run_counts[std::size_t(k)];
                next_free[std::size_t(k)] = i + label.size();
            }
        }
    }
    if (in_run)
        end_run(n);
    result.bound = (long long)(n - deleted);
    return result;
}

// ---- the overall count ----

struct Candidate {
    std::uint32_t pos;
    std::uint32_t len;
    int word; // index in category_words()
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
std::vector<long long> count_numbers(std::string_view text)
{
    const WordChars& wc = word_chars();
    const auto& words = category_words();
    static const std::vector<std::vector<int>> words_by_first = [&] {
        std::vector<std::vector<int>> by(64);
        for (std::size_t k = 0; k < words.size(); ++k)
            by[wc.first_id(words[k].text)].push_back(int(k));
        return by;
    }();

    std::vector<long long> counts(50, 0);
    DigitPairs pairs(counts);
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();

    auto feed = [&](std::size_t i) -> std::size_t {
        std::size_t w;
        unsigned code = code_at(t, i, n, w);
        if (code >= '0' && code <= '9')
            pairs.digit(int(code - '0'));
        else
            pairs.other();
        return w;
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
                for (int m : words[std::size_t(next->word)].members)
                    ++counts[std::size_t(m)];
                pairs.other(); // the group starts and ends with a blank
                x += next->len;
                ++next;
            } else {
                x += feed(x);
            }
        }
        cluster.clear();
    };

    for (std::size_t i = 0, w = 0; i < n; i += w) {
        std::uint8_t id = wc.id(code_at(t, i, n, w));
        if (!cluster.empty() && i >= cluster_end)
            settle();
        bool found = false;
        if (id)
            for (int k : words_by_first[id]) {
                const std::string& word = words[std::size_t(k)].text;
                if (matches_at(text, i, word)) {
                    if (cluster.empty())
                        cluster_start = cluster_end = i;
                    cluster.push_back({std::uint32_t(i), std::uint32_t(word.size()), k});
                    cluster_end = std::max(cluster_end, i + word.size());
                    found = true;
                }
            }
        if (!found && cluster.empty())
            feed(i);
    }
    if (!cluster.empty())
        settle();
    return counts;
}

std::string stat_overall(std::string_view half_width_text, std::size_t input_length)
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

std::string stat_category(const CategoryPlan& plan, std::string_view text)
{
    CategoryCounts c = count_category(plan, text);
    std::vector<StatSectionLabel> labels;
    labels.reserve(plan.labels.size());
    for (std::size_t k = 0; k < plan.labels.size(); ++k)
        labels.push_back({plan.labels[k], c.counts[k]});
    return stat_category_section(plan.name, labels, c.bound);
}

} // namespace

StatSectionText stat_sections(std::string_view input_gbk, bool strip_brackets)
{
    StatSectionText sections;
    std::string text = prepare_stat_input(input_gbk, strip_brackets);
    std::string half = gbk::to_half_width(text);
    sections[0] = stat_overall(half, input_gbk.size());
    const auto& plans = category_plans();
    for (std::size_t k = 0; k < plans.size(); ++k)
        sections[k + 1] = stat_category(plans[k], plans[k].half_width ? std::string_view(half) : text);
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
