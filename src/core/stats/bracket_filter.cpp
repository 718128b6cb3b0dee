#include "core/stats/bracket_filter.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory_resource>

namespace pikora {
namespace {

using Deleted = std::pmr::map<std::uint32_t, std::uint32_t>; // start -> end

// Closes filed under 64-bit keys: one list per key, in one flat pool.
class Files {
public:
    void add(std::uint64_t key, std::uint32_t close)
    {
        std::uint32_t& head = slot(key);
        nodes_.push_back({close, head});
        head = std::uint32_t(nodes_.size() - 1);
    }
    // Hands the list of `key` to `visit(close)`; the closes it returns true
    // for stay filed.
    template <typename Visit>
    void take(std::uint64_t key, Visit&& visit)
    {
        std::uint32_t& head = slot(key);
        std::uint32_t n = head, kept = kNone;
        head = kNone;
        while (n != kNone) {
            const std::uint32_t next = nodes_[n].next;
            if (visit(nodes_[n].close)) {
                nodes_[n].next = kept;
                kept = n;
            }
            n = next;
        }
        // `visit` may have filed under this key meanwhile.
        std::uint32_t& again = slot(key);
        while (kept != kNone) {
            const std::uint32_t next = nodes_[kept].next;
            nodes_[kept].next = again;
            again = kept;
            kept = next;
        }
    }

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);
    struct Node {
        std::uint32_t close, next;
    };

    std::uint32_t& slot(std::uint64_t key)
    {
        if ((used_ + 1) * 4 > keys_.size() * 3)
            grow();
        key |= 1; // 0 marks a free slot; the low bit is given up
        std::size_t mask = keys_.size() - 1, i = std::size_t(key * 0x9E3779B97F4A7C15ULL >> 20) & mask;
        while (keys_[i] && keys_[i] != key)
            i = (i + 1) & mask;
        if (!keys_[i]) {
            keys_[i] = key;
            heads_[i] = kNone;
            ++used_;
        }
        return heads_[i];
    }

    void grow()
    {
        std::vector<std::uint64_t> keys(std::max<std::size_t>(64, keys_.size() * 2), 0);
        std::vector<std::uint32_t> heads(keys.size(), kNone);
        const std::size_t mask = keys.size() - 1;
        for (std::size_t k = 0; k < keys_.size(); ++k)
            if (keys_[k]) {
                std::size_t i = std::size_t(keys_[k] * 0x9E3779B97F4A7C15ULL >> 20) & mask;
                while (keys[i])
                    i = (i + 1) & mask;
                keys[i] = keys_[k];
                heads[i] = heads_[k];
            }
        keys_.swap(keys);
        heads_.swap(heads);
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> heads_;
    std::vector<Node> nodes_;
    std::size_t used_ = 0;
};

// The pass loop of one pair over a text of which `deleted` is already gone,
// without rescanning the text for every cut.
//
// The closes split the text into pieces. A pass cuts from the first open of
// the first piece to its close, and an occurrence of that cut elsewhere is
// always a piece's tail from one of its opens, with the piece's close, and
// with as many opens as the cut has. So every piece is filed under each of
// its tails that starts at an open, by the number of opens in the tail and
// the tail's hash, and a pass looks only at the pieces filed under the cut.
// Deleting a piece's tail with its close merges what is left of it into the
// next piece, whose tails from its own opens stay as they were; only the
// opens that came with the merge add tails. Whole characters are deleted, so
// the others keep their boundaries and positions stay those of the text.
class PairCutter {
public:
    // `prior`, when given, holds the same ranges as `deleted`.
    PairCutter(std::string_view text, Deleted& deleted, std::uint32_t close_length, std::vector<std::uint32_t> opens,
               std::vector<std::uint32_t> closes, const CutRanges* prior = nullptr)
        : text_(text), deleted_(deleted), prior_(prior), lc_(close_length), opens_(std::move(opens)),
          closes_(std::move(closes))
    {
    }

    void run()
    {
        if (opens_.empty() || closes_.empty() || opens_.front() > closes_.front())
            return;
        start();
        std::size_t oi = 0, ci = 0;
        std::uint32_t pass = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> matches; // close index, start
        std::vector<std::uint32_t> candidates;
        std::string cut;
        for (;;) {
            while (oi < opens_.size() && !open_alive_[oi])
                ++oi;
            ci = next_alive_close(ci);
            if (oi == opens_.size() || ci == closes_.size())
                break;
            std::uint32_t a = opens_[oi], b = closes_[ci];
            if (b < a)
                break;
            ++pass;
            alive_bytes(a, b + lc_, cut);
            // The first piece is filed under its whole tail from its first open.
            const std::uint64_t key = file_key(depth_[ci], tail_hash_[ci]);
            matches.clear();
            matches.emplace_back(std::uint32_t(ci), a);
            stamp_[ci] = pass;
            candidates.clear();
            files_.take(key, [&](std::uint32_t j) {
                if (close_alive_[j] && stamp_[j] != pass) {
                    stamp_[j] = pass;
                    candidates.push_back(j);
                }
                return false;
            });
            // Their bytes lie anywhere in the text: ask for them all first.
            for (std::uint32_t j : candidates)
                __builtin_prefetch(text_.data() + closes_[j]);
            for (std::uint32_t j : candidates) {
                std::uint32_t from = 0;
                if (ends_with_cut(j, cut, from))
                    matches.emplace_back(j, from);
                else
                    files_.add(key, j); // another tail with the same hash
            }
            for (auto [j, from] : matches)
                delete_range(from, closes_[j] + lc_, j);
            for (auto [j, from] : matches) {
                std::uint32_t k = next_alive_close(j);
                if (k < closes_.size())
                    file_new_tails(k);
            }
        }
    }

private:
    static constexpr std::uint64_t kBase = 0x100000001b3ULL;

    static std::uint64_t file_key(std::uint32_t depth, std::uint64_t hash)
    {
        return hash ^ (std::uint64_t(depth) * 0x9E3779B97F4A7C15ULL);
    }

    void start()
    {
        const std::size_t nc = closes_.size(), no = opens_.size();
        close_alive_.assign(nc, 1);
        next_close_.resize(nc + 1);
        prev_close_.resize(nc + 1);
        for (std::size_t j = 0; j <= nc; ++j)
            next_close_[j] = prev_close_[j] = std::uint32_t(j);
        open_alive_.assign(no, 1);
        prev_open_.resize(no + 1);
        for (std::size_t i = 0; i <= no; ++i)
            prev_open_[i] = std::uint32_t(i);
        stamp_.assign(nc, 0);
        depth_.assign(nc, 0);
        tail_hash_.assign(nc, 0);
        tail_pow_.assign(nc, 1);
        walked_.resize(nc);
        below_.resize(nc);
        for (std::size_t j = 0, o = 0; j < nc; ++j) {
            while (o < no && opens_[o] < closes_[j])
                ++o;
            below_[j] = std::uint32_t(o);
        }
        // Every tail ends with the close, whose bytes are those of the first.
        std::uint64_t close_hash = 0, close_pow = 1;
        for (std::uint32_t q = closes_[0] + lc_; q > closes_[0]; --q) {
            close_hash += (std::uint64_t(static_cast<unsigned char>(text_[q - 1])) + 1) * close_pow;
            close_pow *= kBase;
        }
        const auto* t = reinterpret_cast<const unsigned char*>(text_.data());
        for (std::size_t j = 0; j < nc; ++j) {
            // The tails lie anywhere in the text, long out of the cache: ask
            // for the bytes before a close some closes ahead.
            if (j + 8 < nc) {
                __builtin_prefetch(t + closes_[j + 8]);
                if (closes_[j + 8] >= 64)
                    __builtin_prefetch(t + closes_[j + 8] - 64);
            }
            tail_hash_[j] = close_hash;
            tail_pow_[j] = close_pow;
            walked_[j] = closes_[j];
            file_new_tails(std::uint32_t(j));
        }
    }

    // Union-find walks: the first alive close at or after j, the last alive
    // close at or before j (1-based, 0 for none), the last alive open at or
    // before i (1-based, 0 for none).
    static std::uint32_t find(std::vector<std::uint32_t>& parent, std::uint32_t x)
    {
        std::uint32_t r = x;
        while (parent[r] != r)
            r = parent[r];
        while (parent[x] != r) {
            std::uint32_t next = parent[x];
            parent[x] = r;
            x = next;
        }
        return r;
    }
    std::uint32_t next_alive_close(std::size_t j) { return find(next_close_, std::uint32_t(j)); }
    std::uint32_t prev_alive_close_1(std::size_t j1) { return find(prev_close_, std::uint32_t(j1)); }
    std::uint32_t prev_alive_open_1(std::size_t i1) { return find(prev_open_, std::uint32_t(i1)); }

    // File the tails of close k from the opens before what it has walked,
    // back to the close before it.
    void file_new_tails(std::uint32_t k)
    {
        const std::uint32_t pc = prev_alive_close_1(k); // 1-based index of the close before
        const std::uint32_t piece_start = pc ? closes_[pc - 1] + lc_ : 0;
        for (;;) {
            std::uint32_t o1 = prev_alive_open_1(below_[k]); // opens before walked_[k]
            if (o1 == 0 || opens_[o1 - 1] < piece_start)
                return;
            const std::uint32_t o = opens_[o1 - 1];
            walk_back(k, o);
            below_[k] = o1 - 1;
            ++depth_[k];
            files_.add(file_key(depth_[k], tail_hash_[k]), k);
        }
    }

    // Hash the alive bytes from `to` up to what close k has walked.
    void walk_back(std::uint32_t k, std::uint32_t to)
    {
        std::uint32_t p = walked_[k];
        std::uint64_t hash = tail_hash_[k], pow = tail_pow_[k];
        const auto* t = reinterpret_cast<const unsigned char*>(text_.data());
        while (p > to) {
            auto [s, e] = alive_run_before(p);
            std::uint32_t from = std::max(s, to);
            for (std::uint32_t q = e; q > from; --q) {
                hash += (std::uint64_t(t[q - 1]) + 1) * pow;
                pow *= kBase;
            }
            p = from;
        }
        tail_hash_[k] = hash;
        tail_pow_[k] = pow;
        walked_[k] = to;
    }

    // The alive run [s, e) that ends at or before p, with e as large as possible.
    std::pair<std::uint32_t, std::uint32_t> alive_run_before(std::uint32_t p) const
    {
        if (prior_) {
            // Until this pair cuts, the ranges are the earlier pairs': the
            // same search in a flat array, far faster than in the tree.
            auto it = std::upper_bound(prior_->begin(), prior_->end(), p - 1,
                                       [](std::uint32_t v, const std::pair<std::uint32_t, std::uint32_t>& r) {
                                           return v < r.first;
                                       });
            if (p == 0)
                return {0, 0};
            if (it == prior_->begin())
                return {0, p};
            --it;
            if (it->second > p - 1) { // inside a range: the run before it
                if (it == prior_->begin())
                    return {0, it->first};
                return {std::prev(it)->second, it->first};
            }
            return {it->second, p};
        }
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

    // The alive bytes from a to e (a alive).
    template <typename Sink>
    void for_alive_bytes(std::uint32_t a, std::uint32_t e, Sink&& sink) const
    {
        std::uint32_t p = a;
        auto it = deleted_.upper_bound(p);
        while (p < e) {
            std::uint32_t stop = (it == deleted_.end()) ? e : std::min(e, it->first);
            sink(p, stop);
            if (it == deleted_.end() || it->first >= e)
                break;
            p = it->second;
            ++it;
        }
    }

    void alive_bytes(std::uint32_t a, std::uint32_t e, std::string& out) const
    {
        out.clear();
        for_alive_bytes(a, e, [&](std::uint32_t s, std::uint32_t t) { out.append(text_.substr(s, t - s)); });
    }

    // Does the piece of close j end with `cut`? Sets `from` to where it begins.
    bool ends_with_cut(std::uint32_t j, const std::string& cut, std::uint32_t& from) const
    {
        std::uint32_t p = closes_[j] + lc_;
        std::size_t remaining = cut.size();
        while (remaining > 0) {
            auto [s, e] = alive_run_before(p);
            if (e == 0)
                return false;
            std::size_t k = std::min<std::size_t>(remaining, e - s);
            if (text_.substr(e - k, k) != std::string_view(cut).substr(remaining - k, k))
                return false;
            remaining -= k;
            p = std::uint32_t(e - k);
        }
        from = p;
        return std::binary_search(opens_.begin(), opens_.end(), p);
    }

    // Delete [start, end), which ends with close j.
    void delete_range(std::uint32_t start, std::uint32_t end, std::uint32_t j)
    {
        prior_ = nullptr;
        for_alive_bytes(start, end, [&](std::uint32_t s, std::uint32_t t) {
            auto i = std::size_t(std::lower_bound(opens_.begin(), opens_.end(), s) - opens_.begin());
            for (; i < opens_.size() && opens_[i] < t; ++i) {
                open_alive_[i] = 0;
                prev_open_[i + 1] = std::uint32_t(i);
            }
        });
        close_alive_[j] = 0;
        next_close_[j] = j + 1;
        prev_close_[j + 1] = j;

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

    std::string_view text_;
    Deleted& deleted_;
    const CutRanges* prior_;
    std::uint32_t lc_;
    std::vector<std::uint32_t> opens_, closes_;
    std::vector<std::uint8_t> close_alive_, open_alive_;
    std::vector<std::uint32_t> next_close_, prev_close_, prev_open_;
    std::vector<std::uint32_t> stamp_;     // last pass that looked at a close
    std::vector<std::uint32_t> depth_;     // opens filed for a close
    std::vector<std::uint64_t> tail_hash_; // hash of its tail back to walked_
    std::vector<std::uint64_t> tail_pow_;
    std::vector<std::uint32_t> walked_;
    std::vector<std::uint32_t> below_; // opens before what a close has walked
    Files files_;
};

CutRanges ranges_of(const Deleted& deleted) { return CutRanges(deleted.begin(), deleted.end()); }

} // namespace

const std::array<std::pair<std::string, std::string>, kBracketPairCount>& bracket_pairs()
{
    static const std::array<std::pair<std::string, std::string>, kBracketPairCount> pairs = [] {
        const char* utf8[kBracketPairCount][2] = {
            {"【", "】"}, {"（", "）"}, {"〔", "〕"}, {"(", ")"}, {"[", "]"}, {"{", "}"}, {"<", ">"},
            {"《", "》"}, {"〖", "〗"}, {"〈", "〉"}, {"［", "］"}, {"｛", "｝"}, {"「", "」"}, {"『", "』"},
        };
        std::array<std::pair<std::string, std::string>, kBracketPairCount> out;
        for (std::size_t i = 0; i < kBracketPairCount; ++i)
            out[i] = {gbk::from_utf8(utf8[i][0]), gbk::from_utf8(utf8[i][1])};
        return out;
    }();
    return pairs;
}

AllBracketPositions find_brackets(std::string_view text)
{
    // Character code -> pair * 2 + (close ? 1 : 0) + 1.
    static const std::vector<std::uint8_t> kind = [] {
        std::vector<std::uint8_t> k(65536, 0);
        auto code_of = [](const std::string& c) {
            return c.size() == 1 ? unsigned(static_cast<unsigned char>(c[0]))
                                 : unsigned(static_cast<unsigned char>(c[0])) << 8 | static_cast<unsigned char>(c[1]);
        };
        const auto& pairs = bracket_pairs();
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            k[code_of(pairs[p].first)] = std::uint8_t(p * 2 + 1);
            k[code_of(pairs[p].second)] = std::uint8_t(p * 2 + 2);
        }
        return k;
    }();
    AllBracketPositions out;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned code = t[i];
        std::size_t w = 1;
        if (code >= 0x80 && i + 1 < n) {
            code = code << 8 | t[i + 1];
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

namespace {

// Drops the positions inside a range.
void keep_alive(std::vector<std::uint32_t>& positions, const CutRanges& deleted)
{
    if (deleted.empty())
        return;
    std::size_t w = 0;
    auto it = deleted.begin();
    for (std::uint32_t pos : positions) {
        while (it != deleted.end() && it->second <= pos)
            ++it;
        if (it != deleted.end() && it->first <= pos)
            continue;
        positions[w++] = pos;
    }
    positions.resize(w);
}

// Both sets of ranges in one, touching ranges joined.
CutRanges joined(const CutRanges& a, const CutRanges& b)
{
    CutRanges out;
    out.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const auto& r = (j == b.size() || (i < a.size() && a[i].first < b[j].first)) ? a[i++] : b[j++];
        if (!out.empty() && r.first <= out.back().second)
            out.back().second = std::max(out.back().second, r.second);
        else
            out.push_back(r);
    }
    return out;
}

// Open addressing from 64-bit keys (any but 0) to 32-bit values, growing as
// keys come beyond the expected number.
class KeyTable {
public:
    explicit KeyTable(std::size_t expected)
        : keys_(std::bit_ceil(expected + expected / 3 + 2), 0), values_(keys_.size(), 0)
    {
    }
    // The value of `key`, inserting `value` when it has none.
    std::uint32_t get_or_add(std::uint64_t key, std::uint32_t value)
    {
        std::size_t i = slot(key);
        if (!keys_[i]) {
            if ((used_ + 1) * 4 > keys_.size() * 3) {
                grow();
                i = slot(key);
            }
            keys_[i] = key;
            values_[i] = value;
            ++used_;
        }
        return values_[i];
    }
    const std::uint32_t* find(std::uint64_t key) const
    {
        const std::size_t i = slot(key);
        return keys_[i] ? &values_[i] : nullptr;
    }

private:
    std::size_t slot(std::uint64_t key) const
    {
        const std::size_t mask = keys_.size() - 1;
        std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 17) & mask;
        while (keys_[i] && keys_[i] != key)
            i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
        std::vector<std::uint32_t> values(keys.size(), 0);
        keys.swap(keys_);
        values.swap(values_);
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (keys[k]) {
                const std::size_t i = slot(keys[k]);
                keys_[i] = keys[k];
                values_[i] = values[k];
            }
    }
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t used_ = 0;
};

// One pair's pass loop when no cut can take part of a bracketed run.
//
// Let a piece be the text up to a close from the close before it, and its
// run the piece from its first open to the close. While every copy of a cut
// is a whole run, each pass cuts the first run left and deletes its copies;
// what is left of a piece holds no open, so the runs never change. The loop
// ends at the first piece without an open: the runs before it are cut, and
// after it only the copies of their cuts go. That holds when no tail of a
// run from one of its later opens equals a cut. Tails are told apart by
// their number of opens and length first, and by a hash only where those
// agree with a cut's; when a tail may equal a cut (or a copy only seems to)
// the general loop runs instead.
class WholeRuns {
public:
    WholeRuns(std::string_view text, const CutRanges& deleted, const BracketPositions& bp, std::uint32_t lc)
        : text_(text), deleted_(deleted), bp_(bp), lc_(lc)
    {
    }

    // False when the general loop must run.
    bool cut(CutRanges& out)
    {
        const std::size_t nc = bp_.closes.size();
        std::size_t stop = nc; // the first piece without an open
        bool simple = true;     // one open in each piece
        // The runs before the first piece without an open are cut in any
        // case, and when no tail can be a copy they are all.
        out.reserve(nc);
        for (Piece p(bp_, deleted_); p.j < nc; p.next()) {
            if (p.opens() == 0 && stop == nc)
                stop = p.j;
            simple = simple && p.opens() == 1;
            if (stop == nc)
                out.emplace_back(bp_.opens[p.first], bp_.closes[p.j] + lc_);
        }
        if (simple)
            return true;
        deleted_before_.assign(1, 0);
        for (auto [a, e] : deleted_)
            deleted_before_.push_back(deleted_before_.back() + (e - a));

        // The cuts by their shape; a shape is looked at closer only where
        // another tail has it too.
        // Thousands of cuts mostly have a few shapes: a table sized for
        // them all would be faulted in and missed in the cache.
        KeyTable shapes(64);
        std::vector<std::uint8_t> probed;
        for (Piece p(bp_, deleted_); p.j < stop; p.next())
            if (shapes.get_or_add(shape(p, p.opens()), std::uint32_t(probed.size())) == probed.size())
                probed.push_back(0);
        bool any = false;
        for (Piece p(bp_, deleted_); p.j < nc; p.next())
            for_other_tails(p, stop, [&](std::size_t d) {
                if (const std::uint32_t* g = shapes.find(shape(p, d))) {
                    probed[*g] = 1;
                    any = true;
                }
            });
        if (any) {
            std::size_t closer = 0;
            for (Piece p(bp_, deleted_); p.j < stop; p.next())
                closer += probed[*shapes.find(shape(p, p.opens()))];
            KeyTable cuts(closer);
            for (Piece p(bp_, deleted_); p.j < stop; p.next())
                if (probed[*shapes.find(shape(p, p.opens()))])
                    cuts.get_or_add(tail_key(p, p.opens()), std::uint32_t(p.j));
            // Many long tails of one shape would be hashed again and again:
            // the general loop does better there.
            const std::size_t budget = 4 * text_.size() + (1 << 20);
            out.clear();
            for (Piece p(bp_, deleted_); p.j < nc; p.next()) {
                bool general = false, copy = false;
                for_other_tails(p, stop, [&](std::size_t d) {
                    if (general || !shapes.find(shape(p, d)))
                        return;
                    const std::uint32_t* k = hashed_ <= budget ? cuts.find(tail_key(p, d)) : nullptr;
                    if (hashed_ > budget || (k && d < p.opens()))
                        general = true;
                    else if (k)
                        copy = true;
                    if (copy && run_bytes(p.j, p.first) != run_bytes(*k, first_open(*k)))
                        general = true;
                });
                if (general)
                    return false;
                if (p.j < stop || copy)
                    out.emplace_back(bp_.opens[p.first], bp_.closes[p.j] + lc_);
            }
        }
        return true;
    }

private:
    static constexpr std::uint64_t kBase = 0x100000001b3ULL;

    // The pieces in order: close j and its opens [first, end).
    struct Piece {
        const BracketPositions& bp;
        const CutRanges& deleted;
        std::size_t j = 0;
        std::uint32_t first = 0, end = 0;
        bool clean = true; // no earlier cut inside its run
        std::size_t next_cut = 0;
        Piece(const BracketPositions& b, const CutRanges& d) : bp(b), deleted(d) { settle(); }
        void settle()
        {
            first = end;
            if (j >= bp.closes.size())
                return;
            while (end < bp.opens.size() && bp.opens[end] < bp.closes[j])
                ++end;
            if (first == end)
                return;
            // The earlier cuts pass by in order too.
            while (next_cut < deleted.size() && deleted[next_cut].second <= bp.opens[first])
                ++next_cut;
            clean = next_cut == deleted.size() || deleted[next_cut].first >= bp.closes[j];
        }
        void next()
        {
            ++j;
            settle();
        }
        std::size_t opens() const { return end - first; }
    };

    std::uint32_t first_open(std::size_t j) const
    {
        const std::uint32_t from = j ? bp_.closes[j - 1] + 1 : 0;
        return std::uint32_t(std::lower_bound(bp_.opens.begin(), bp_.opens.end(), from) - bp_.opens.begin());
    }

    // Every tail of the piece that is not a cut: its tails from its later
    // opens, and its whole run after the first piece without an open.
    template <typename Visit>
    static void for_other_tails(const Piece& p, std::size_t stop, Visit&& visit)
    {
        const std::size_t m = p.opens();
        for (std::size_t d = 1; d < m; ++d)
            visit(d);
        if (p.j > stop && m > 0)
            visit(m);
    }

    std::uint32_t alive_length(std::uint32_t a, std::uint32_t e) const
    {
        auto before = [&](std::uint32_t x) {
            auto it = std::upper_bound(deleted_.begin(), deleted_.end(), x,
                                       [](std::uint32_t v, const std::pair<std::uint32_t, std::uint32_t>& r) {
                                           return v < r.second;
                                       });
            return deleted_before_[std::size_t(it - deleted_.begin())];
        };
        return e - a - (before(e) - before(a));
    }

    // The tail of the piece's run from its d-th open counted from the close.
    std::uint32_t tail_start(const Piece& p, std::size_t d) const { return bp_.opens[p.end - d]; }
    std::uint32_t tail_end(const Piece& p) const { return bp_.closes[p.j] + lc_; }

    std::uint64_t shape(const Piece& p, std::size_t d) const
    {
        const std::uint32_t a = tail_start(p, d), e = tail_end(p);
        return (std::uint64_t(d) << 32 | (p.clean ? e - a : alive_length(a, e))) | (1ULL << 63);
    }

    // The alive stretches of [a, e), in order.
    void alive(std::uint32_t a, std::uint32_t e)
    {
        stretches_.clear();
        auto it = std::upper_bound(deleted_.begin(), deleted_.end(), a,
                                   [](std::uint32_t v, const std::pair<std::uint32_t, std::uint32_t>& r) {
                                       return v < r.second;
                                   });
        std::uint32_t p = a;
        while (p < e) {
            if (it == deleted_.end() || it->first >= e) {
                stretches_.emplace_back(p, e);
                break;
            }
            if (it->first > p)
                stretches_.emplace_back(p, it->first);
            p = std::max(p, it->second);
            ++it;
        }
    }

    std::uint64_t tail_key(const Piece& p, std::size_t d)
    {
        alive(tail_start(p, d), tail_end(p));
        hashed_ += tail_end(p) - tail_start(p, d);
        std::uint64_t h = shape(p, d) * 0x9E3779B97F4A7C15ULL;
        for (auto [a, e] : stretches_)
            for (std::uint32_t q = a; q < e; ++q)
                h = (h + static_cast<unsigned char>(text_[q]) + 1) * kBase;
        return h | 1;
    }

    std::string run_bytes(std::size_t j, std::uint32_t first)
    {
        alive(bp_.opens[first], bp_.closes[j] + lc_);
        std::string out;
        for (auto [a, e] : stretches_)
            out.append(text_.substr(a, e - a));
        return out;
    }

    std::string_view text_;
    const CutRanges& deleted_;
    const BracketPositions& bp_;
    std::uint32_t lc_;
    std::vector<std::uint32_t> deleted_before_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stretches_;
    std::size_t hashed_ = 0; // bytes, against a budget
};

} // namespace

CutRanges bracket_cuts(std::string_view text, AllBracketPositions positions)
{
    CutRanges deleted;
    for (std::size_t p = 0; p < kBracketPairCount; ++p) {
        BracketPositions& bp = positions[p];
        keep_alive(bp.opens, deleted);
        keep_alive(bp.closes, deleted);
        if (bp.opens.empty() || bp.closes.empty() || bp.opens.front() > bp.closes.front())
            continue;
        const std::uint32_t lc = std::uint32_t(bracket_pairs()[p].second.size());
        CutRanges runs;
        if (WholeRuns(text, deleted, bp, lc).cut(runs)) {
            deleted = deleted.empty() ? std::move(runs) : joined(deleted, runs);
            continue;
        }
        // The tree's nodes side by side, for the walks through it.
        std::pmr::unsynchronized_pool_resource pool;
        Deleted all(deleted.begin(), deleted.end(), &pool);
        PairCutter(text, all, lc, std::move(bp.opens), std::move(bp.closes), &deleted).run();
        deleted = ranges_of(all);
    }
    return deleted;
}

CutRanges bracket_pair_cuts(std::string_view text, BracketPositions positions, std::uint32_t close_length)
{
    std::pmr::unsynchronized_pool_resource pool;
    Deleted deleted(&pool);
    PairCutter(text, deleted, close_length, std::move(positions.opens), std::move(positions.closes)).run();
    return ranges_of(deleted);
}

std::string without_ranges(std::string_view text, const CutRanges& ranges)
{
    std::string out;
    std::size_t kept = text.size();
    for (auto [s, e] : ranges)
        kept -= e - s;
    out.reserve(kept);
    std::size_t r = 0;
    for (auto [s, e] : ranges) {
        out.append(text.substr(r, s - r));
        r = e;
    }
    out.append(text.substr(r));
    return out;
}

void strip_bracket_pairs(std::string& text) { text = without_ranges(text, bracket_cuts(text, find_brackets(text))); }

void strip_bracket_pair(std::string& text, std::string_view open, std::string_view close)
{
    if (open.empty() || close.empty())
        return;
    auto one_char = [](std::string_view s) {
        return (s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x80) ||
               (s.size() == 2 && static_cast<unsigned char>(s[0]) >= 0x80);
    };
    if (one_char(open) && one_char(close) && open != close) {
        BracketPositions bp;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t w = gbk::char_width(text, i);
            const std::string_view c(text.data() + i, w);
            if (c == open)
                bp.opens.push_back(std::uint32_t(i));
            else if (c == close)
                bp.closes.push_back(std::uint32_t(i));
            i += w;
        }
        text = without_ranges(text, bracket_pair_cuts(text, std::move(bp), std::uint32_t(close.size())));
        return;
    }
    // Other brackets: the pass loop as written.
    for (;;) {
        const int a = gbk::find(text, open);
        const int b = gbk::find(text, close);
        if (a == gbk::kNotFound || b == gbk::kNotFound || b < a)
            return;
        const std::string cut = gbk::mid(text, a, b + int(close.size()) - a);
        text = gbk::replace_all(text, cut, "");
    }
}

} // namespace pikora
