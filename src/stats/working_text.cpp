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
    // `opens` and `closes`: the positions of the two brackets at character starts.
    PairStripper(std::string& text, std::uint32_t close_length, std::vector<std::uint32_t> opens,
                 std::vector<std::uint32_t> closes)
        : text_(text), lc_(close_length), opens_(std::move(opens)), closes_(std::move(closes))
    {
    }

    // The ranges deleted from the text as it was, in order.
    const std::map<std::uint32_t, std::uint32_t>& deleted() const { return deleted_; }

    void run()
    {
        if (opens_.empty() || closes_.empty() || opens_.front() > closes_.front())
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
    std::uint32_t lc_;
    std::vector<std::uint32_t> opens_, closes_;
    std::map<std::uint32_t, std::uint32_t> deleted_; // start -> end, disjoint and not touching
    std::vector<std::uint64_t> key_;                 // per close
    std::vector<std::uint32_t> parent_;              // next alive close, path-compressed
    std::vector<std::uint32_t> stamp_;               // last pass that looked at a close
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> buckets_;
};

std::uint32_t code_of(std::string_view one_char)
{
    return one_char.size() == 1 ? static_cast<unsigned char>(one_char[0])
                                : std::uint32_t(static_cast<unsigned char>(one_char[0])) << 8 |
                                      static_cast<unsigned char>(one_char[1]);
}

struct BracketPositions {
    std::vector<std::uint32_t> opens, closes;
};

// Where each pair's brackets stand, for all pairs in one scan.
std::vector<BracketPositions> bracket_positions(std::string_view text,
                                                const std::vector<std::pair<std::string_view, std::string_view>>& pairs)
{
    // Character code -> pair * 2 + (close ? 1 : 0) + 1.
    std::vector<std::uint8_t> kind(65536, 0);
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        kind[code_of(pairs[p].first)] = std::uint8_t(p * 2 + 1);
        kind[code_of(pairs[p].second)] = std::uint8_t(p * 2 + 2);
    }
    std::vector<BracketPositions> out(pairs.size());
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned c = t[i];
        unsigned code = c;
        std::size_t w = 1;
        if (c >= 0x80 && i + 1 < n) {
            code = c << 8 | t[i + 1];
            w = 2;
        }
        if (std::uint8_t k = kind[code]) {
            BracketPositions& bp = out[std::size_t((k - 1) / 2)];
            ((k - 1) % 2 ? bp.closes : bp.opens).push_back(std::uint32_t(i));
        }
        i += w;
    }
    return out;
}

// Positions after the deletions: shifted left, and gone inside a deleted range.
void shift_positions(std::vector<std::uint32_t>& positions, const std::map<std::uint32_t, std::uint32_t>& deleted)
{
    std::size_t w = 0;
    std::uint32_t removed = 0;
    auto it = deleted.begin();
    for (std::uint32_t pos : positions) {
        while (it != deleted.end() && it->second <= pos) {
            removed += it->second - it->first;
            ++it;
        }
        if (it != deleted.end() && it->first <= pos)
            continue;
        positions[w++] = pos - removed;
    }
    positions.resize(w);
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
    BracketPositions bp = std::move(bracket_positions(text, {{open, close}})[0]);
    PairStripper(text, std::uint32_t(close.size()), std::move(bp.opens), std::move(bp.closes)).run();
}

void strip_bracket_pairs(std::string& text)
{
    static const std::vector<std::pair<std::string_view, std::string_view>> pairs = [] {
        std::vector<std::pair<std::string_view, std::string_view>> v;
        for (const auto& p : bracket_pairs())
            v.emplace_back(p.first, p.second);
        return v;
    }();
    // One scan finds every bracket; after a pair has cut, the positions of
    // the later pairs are moved rather than searched again.
    std::vector<BracketPositions> positions = bracket_positions(text, pairs);
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        BracketPositions& bp = positions[p];
        if (bp.opens.empty() || bp.closes.empty() || bp.opens.front() > bp.closes.front())
            continue;
        PairStripper stripper(text, std::uint32_t(pairs[p].second.size()), std::move(bp.opens), std::move(bp.closes));
        stripper.run();
        if (stripper.deleted().empty())
            continue;
        for (std::size_t q = p + 1; q < pairs.size(); ++q) {
            shift_positions(positions[q].opens, stripper.deleted());
            shift_positions(positions[q].closes, stripper.deleted());
        }
    }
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
