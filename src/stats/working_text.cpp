#include "stats/working_text.h"

#include "common/encoding.h"
#include "common/gbk_text.h"
#include "stats/simplified_chinese.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace pikora {
namespace {

bool is_one_char(std::string_view s)
{
    return (s.size() == 1 && !gbk::is_lead_byte(static_cast<unsigned char>(s[0]))) ||
           (s.size() == 2 && gbk::is_lead_byte(static_cast<unsigned char>(s[0])));
}

// The pass loop as written, for a pair that is not two single characters.
void strip_bracket_pair_plainly(std::string& text, std::string_view open, std::string_view close)
{
    for (;;) {
        int a = gbk::find(text, open);
        int b = gbk::find(text, close);
        if (a == gbk::kNotFound || b == gbk::kNotFound || b < a)
            return;
        std::string cut = gbk::mid(text, a, b + int(close.size()) - a);
        text = gbk::replace_all(text, cut, "");
    }
}

// The pass loop without rescanning the text for every cut.
//
// The closes split the text into pieces. A pass cuts from the first open of
// the first piece to its close, and an occurrence of that cut elsewhere is
// always a whole piece's tail from one of its opens, with the piece's close.
// So a pass only has to look at the pieces whose tail from their last open
// equals the cut's; they are kept in buckets by the hash of that tail
// ("key"). Deleting a piece's tail with its close merges it with the next
// piece, whose key changes only when it had no open of its own. Characters
// never change their boundaries when whole characters are deleted, so
// positions stay those of the original text, with a set of deleted ranges.
class PairStripper {
public:
    PairStripper(std::string& text, std::string_view open, std::string_view close)
        : text_(text), open_(open), close_(close), lc_(std::uint32_t(close.size()))
    {
    }

    void run()
    {
        if (!collect())
            return;
        compute_initial_keys();
        std::size_t oi = 0, ci = 0;
        std::uint32_t pass = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> matches; // close index, start
        std::vector<std::uint32_t> survivors;
        std::string cut;
        for (;;) {
            while (oi < opens_.size() && is_deleted(opens_[oi]))
                ++oi;
            ci = find_alive(ci);
            if (oi == opens_.size() || ci == closes_.size())
                break;
            std::uint32_t a = opens_[oi], b = closes_[ci];
            if (b < a)
                break;
            ++pass;
            alive_bytes(a, b + lc_, cut);
            const std::uint64_t h = key_[ci];
            matches.clear();
            matches.emplace_back(std::uint32_t(ci), a);
            stamp_[ci] = pass;
            survivors.clear();
            std::vector<std::uint32_t> candidates = std::move(buckets_[h]);
            for (std::uint32_t j : candidates) {
                if (parent_[j] != j || key_[j] != h || stamp_[j] == pass)
                    continue;
                stamp_[j] = pass;
                std::uint32_t start = 0;
                if (ends_with_cut(j, cut, start))
                    matches.emplace_back(j, start);
                else
                    survivors.push_back(j);
            }
            buckets_[h] = std::move(survivors);
            survivors = std::move(candidates); // keep the buffer
            for (auto [j, start] : matches) {
                delete_range(start, closes_[j] + lc_);
                parent_[j] = j + 1;
                key_[j] = kNoKey;
            }
            for (auto [j, start] : matches) {
                std::uint32_t k = find_alive(j);
                if (k < closes_.size() && key_[k] == kNoKey) {
                    std::uint64_t nk = piece_key(k);
                    if (nk != kNoKey) {
                        key_[k] = nk;
                        buckets_[nk].push_back(k);
                    }
                }
            }
        }
        if (!deleted_.empty())
            materialize();
    }

private:
    static constexpr std::uint64_t kNoKey = 0;

    // Positions of the opens and closes at character starts; false when no
    // pass would cut anything.
    bool collect()
    {
        const std::size_t n = text_.size();
        const std::size_t lo = open_.size();
        for (std::size_t i = 0; i < n;) {
            std::size_t w = gbk::char_width(text_, i);
            if (w == lo && text_.compare(i, lo, open_) == 0)
                opens_.push_back(std::uint32_t(i));
            else if (w == lc_ && text_.compare(i, lc_, close_) == 0)
                closes_.push_back(std::uint32_t(i));
            i += w;
        }
        return !opens_.empty() && !closes_.empty() && opens_.front() < closes_.front();
    }

    static std::uint64_t hash_bytes(std::uint64_t h, const char* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(p[i]);
            h *= 0x100000001b3ULL;
        }
        return h;
    }
    static std::uint64_t finish(std::uint64_t h) { return h | 1; } // never kNoKey

    void compute_initial_keys()
    {
        key_.assign(closes_.size(), kNoKey);
        parent_.resize(closes_.size() + 1);
        for (std::size_t j = 0; j <= closes_.size(); ++j)
            parent_[j] = std::uint32_t(j);
        stamp_.assign(closes_.size(), 0);
        std::size_t oi = 0;
        std::uint32_t piece_start = 0;
        for (std::size_t j = 0; j < closes_.size(); ++j) {
            // The last open of the piece that ends at this close.
            while (oi < opens_.size() && opens_[oi] < closes_[j])
                ++oi;
            if (oi > 0 && opens_[oi - 1] >= piece_start) {
                std::uint32_t s = opens_[oi - 1];
                std::uint64_t h = finish(hash_bytes(0xcbf29ce484222325ULL, text_.data() + s, closes_[j] + lc_ - s));
                key_[j] = h;
                buckets_[h].push_back(std::uint32_t(j));
            }
            piece_start = closes_[j] + lc_;
        }
    }

    bool is_deleted(std::uint32_t pos) const
    {
        auto it = deleted_.upper_bound(pos);
        if (it == deleted_.begin())
            return false;
        --it;
        return pos < it->second;
    }

    // The alive run [s, e) that ends at or before p, with e as large as possible.
    std::pair<std::uint32_t, std::uint32_t> alive_run_before(std::uint32_t p) const
    {
        while (p > 0) {
            auto it = deleted_.upper_bound(p - 1);
            if (it == deleted_.begin())
                return {0, p};
            --it;
            if (it->second > p - 1) {
                p = it->first;
                continue;
            }
            return {it->second, p};
        }
        return {0, 0};
    }

    std::uint32_t find_alive(std::size_t j)
    {
        std::uint32_t r = std::uint32_t(j);
        while (parent_[r] != r)
            r = parent_[r];
        std::uint32_t c = std::uint32_t(j);
        while (parent_[c] != r) {
            std::uint32_t next = parent_[c];
            parent_[c] = r;
            c = next;
        }
        return r;
    }

    // The alive bytes from a to e (a alive).
    template <typename Sink>
    void for_alive_bytes(std::uint32_t a, std::uint32_t e, Sink&& sink) const
    {
        std::uint32_t p = a;
        auto it = deleted_.upper_bound(p);
        while (p < e) {
            std::uint32_t stop = (it == deleted_.end()) ? e : std::min(e, it->first);
            sink(text_.data() + p, stop - p);
            if (it == deleted_.end() || it->first >= e)
                break;
            p = it->second;
            ++it;
        }
    }

    void alive_bytes(std::uint32_t a, std::uint32_t e, std::string& out) const
    {
        out.clear();
        for_alive_bytes(a, e, [&](const char* p, std::size_t n) { out.append(p, n); });
    }

    // Does the piece of close j end with `cut`? Sets `start` to where it begins.
    bool ends_with_cut(std::uint32_t j, const std::string& cut, std::uint32_t& start) const
    {
        std::uint32_t p = closes_[j] + lc_;
        std::size_t remaining = cut.size();
        while (remaining > 0) {
            auto [s, e] = alive_run_before(p);
            if (e == 0)
                return false;
            std::size_t k = std::min<std::size_t>(remaining, e - s);
            if (text_.compare(e - k, k, cut, remaining - k, k) != 0)
                return false;
            remaining -= k;
            p = std::uint32_t(e - k);
        }
        start = p;
        return std::binary_search(opens_.begin(), opens_.end(), p);
    }

    // Key of the piece ending at alive close k: the hash of its tail from its
    // last open; kNoKey when the piece has no open.
    std::uint64_t piece_key(std::uint32_t k) const
    {
        std::uint32_t p = closes_[k];
        for (;;) {
            auto [s, e] = alive_run_before(p);
            if (e == 0)
                return kNoKey;
            auto oit = std::lower_bound(opens_.begin(), opens_.end(), e);
            auto cit = std::lower_bound(closes_.begin(), closes_.end(), e);
            std::int64_t last_open = (oit != opens_.begin() && *std::prev(oit) >= s) ? std::int64_t(*std::prev(oit)) : -1;
            std::int64_t last_close = (cit != closes_.begin() && *std::prev(cit) >= s) ? std::int64_t(*std::prev(cit)) : -1;
            if (last_close > last_open)
                return kNoKey;
            if (last_open >= 0) {
                std::uint64_t h = 0xcbf29ce484222325ULL;
                for_alive_bytes(std::uint32_t(last_open), closes_[k] + lc_,
                                [&](const char* q, std::size_t n) { h = hash_bytes(h, q, n); });
                return finish(h);
            }
            p = s;
        }
    }

    void delete_range(std::uint32_t start, std::uint32_t end)
    {
        std::uint32_t ns = start, ne = end;
        auto it = deleted_.lower_bound(start);
        if (it != deleted_.begin()) {
            auto pr = std::prev(it);
            if (pr->second >= start) {
                ns = pr->first;
                ne = std::max(ne, pr->second);
                deleted_.erase(pr);
            }
        }
        while (it != deleted_.end() && it->first <= ne) {
            ne = std::max(ne, it->second);
            it = deleted_.erase(it);
        }
        deleted_.emplace(ns, ne);
    }

    void materialize()
    {
        std::size_t w = 0, r = 0;
        for (auto [s, e] : deleted_) {
            if (w != r)
                std::copy(text_.begin() + std::ptrdiff_t(r), text_.begin() + std::ptrdiff_t(s),
                          text_.begin() + std::ptrdiff_t(w));
            w += s - r;
            r = e;
        }
        std::copy(text_.begin() + std::ptrdiff_t(r), text_.end(), text_.begin() + std::ptrdiff_t(w));
        w += text_.size() - r;
        text_.resize(w);
    }

    std::string& text_;
    std::string_view open_, close_;
    std::uint32_t lc_;
    std::vector<std::uint32_t> opens_, closes_;
    std::map<std::uint32_t, std::uint32_t> deleted_; // start -> end, disjoint and not touching
    std::vector<std::uint64_t> key_;                 // per close
    std::vector<std::uint32_t> parent_;              // next alive close, path-compressed
    std::vector<std::uint32_t> stamp_;               // last pass that looked at a close
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> buckets_;
};

// Which pairs could cut anything at all: the first open of the pair stands
// before its first close. One scan for all pairs, so a text without brackets
// costs one pass.
int first_pair_with_work(std::string_view text, int from)
{
    const auto& pairs = bracket_pairs();
    // Bracket character -> pair * 2 + (close ? 1 : 0) + 1.
    static const std::vector<std::uint8_t> kind = [] {
        std::vector<std::uint8_t> k(65536, 0);
        const auto& ps = bracket_pairs();
        for (std::size_t p = 0; p < ps.size(); ++p)
            for (int side = 0; side < 2; ++side) {
                const std::string& s = side ? ps[p].second : ps[p].first;
                unsigned code = s.size() == 1 ? static_cast<unsigned char>(s[0])
                                              : unsigned(static_cast<unsigned char>(s[0])) << 8 |
                                                    static_cast<unsigned char>(s[1]);
                k[code] = std::uint8_t(p * 2 + side + 1);
            }
        return k;
    }();
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t first_open[14], first_close[14];
    std::fill(std::begin(first_open), std::end(first_open), kNone);
    std::fill(std::begin(first_close), std::end(first_close), kNone);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned code;
        std::size_t w;
        if (c >= 0x80 && i + 1 < n) {
            code = unsigned(c) << 8 | static_cast<unsigned char>(text[i + 1]);
            w = 2;
        } else {
            code = c;
            w = 1;
        }
        if (std::uint8_t k = kind[code]) {
            int p = (k - 1) / 2;
            std::size_t* slot = ((k - 1) % 2) ? &first_close[p] : &first_open[p];
            if (*slot == kNone)
                *slot = i;
        }
        i += w;
    }
    for (int p = from; p < int(pairs.size()); ++p)
        if (first_open[p] != kNone && first_close[p] != kNone && first_open[p] < first_close[p])
            return p;
    return -1;
}

} // namespace

const std::array<std::pair<std::string, std::string>, 14>& bracket_pairs()
{
    static const std::array<std::pair<std::string, std::string>, 14> pairs = [] {
        const char* utf8[14][2] = {
            {"【", "】"}, {"（", "）"}, {"〔", "〕"}, {"(", ")"}, {"[", "]"}, {"{", "}"}, {"<", ">"},
            {"《", "》"}, {"〖", "〗"}, {"〈", "〉"}, {"［", "］"}, {"｛", "｝"}, {"「", "」"}, {"『", "』"},
        };
        std::array<std::pair<std::string, std::string>, 14> out;
        for (std::size_t i = 0; i < 14; ++i)
            out[i] = {gbk::from_utf8(utf8[i][0]), gbk::from_utf8(utf8[i][1])};
        return out;
    }();
    return pairs;
}

void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close)
{
    if (open.empty() || close.empty())
        return;
    if (!is_one_char(open) || !is_one_char(close) || open == close) {
        strip_bracket_pair_plainly(text, open, close);
        return;
    }
    PairStripper(text, open, close).run();
}

void strip_bracket_pairs(std::string& text)
{
    const auto& pairs = bracket_pairs();
    // A pair that cuts nothing leaves the text as it was, so the next pairs
    // can be judged from the same scan.
    for (int p = first_pair_with_work(text, 0); p >= 0; p = first_pair_with_work(text, p + 1))
        strip_bracket_pair(text, pairs[std::size_t(p)].first, pairs[std::size_t(p)].second);
}

std::string prepare_stat_input(std::string_view input, bool strip_brackets)
{
    std::string text;
    text.reserve(input.size() + 4);
    text.append(input);
    text.append("\r\n\r\n");
    if (strip_brackets)
        strip_bracket_pairs(text);
    to_simplified_chinese_in_place(text);
    return text;
}

} // namespace pikora
