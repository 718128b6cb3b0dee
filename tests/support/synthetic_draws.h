// Made-up draw histories for tests and benchmarks: every line carries the
// word "synthetic" between the zodiac and the element, where no reader looks,
// and the numbers come from a fixed pseudo-random sequence, not from any draw.
#pragma once

#include "core/board/number_attributes.h"
#include "core/common/gbk_text.h"
#include "core/records/draw_record.h"
#include "core/records/rc4.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace synthetic {

struct Draw {
    int year = 2001, issue = 1, month = 1, day = 2;
    std::array<int, 6> regulars{};
    int special = 1;
};

// One DrawRecord line: key, date, the six numbers in drawing order, the special
// number, its zodiac, the marker, its element (GBK).
inline std::string line_of(const Draw& d)
{
    char head[32];
    std::snprintf(head, sizeof head, "%04d%03d %04d%02d%02d ", d.year, d.issue, d.year, d.month, d.day);
    std::string line = head;
    for (int k = 0; k < 6; ++k)
        line += gbk::two_digits(d.regulars[std::size_t(k)]) + " ";
    const pikora::NumberRecord& s = pikora::attributes_of(d.special);
    line += gbk::two_digits(d.special) + " " + s.animal + " synthetic " + s.element;
    return line;
}

// `count` draws, 150 a year from 2001 on, every second or third day.
inline std::vector<Draw> draws(int count, std::uint32_t seed = 20200125u)
{
    static constexpr int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<Draw> out;
    out.reserve(std::size_t(std::max(count, 0)));
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    Draw d;
    int day_of_year = 1;
    for (int i = 0; i < count; ++i) {
        if (d.issue > 150) {
            ++d.year;
            d.issue = 1;
            day_of_year = 1;
        }
        day_of_year += 2 + int(next() % 2);
        int m = 0, rest = std::min(day_of_year, 365);
        while (rest > month_days[m]) {
            rest -= month_days[m];
            ++m;
        }
        d.month = m + 1;
        d.day = rest;
        std::array<int, 49> pool{};
        for (int n = 0; n < 49; ++n)
            pool[std::size_t(n)] = n + 1;
        for (int k = 0; k < 7; ++k)
            std::swap(pool[std::size_t(k)], pool[std::size_t(k + int(next() % std::uint32_t(49 - k)))]);
        std::copy(pool.begin(), pool.begin() + 6, d.regulars.begin());
        d.special = pool[6];
        out.push_back(d);
        ++d.issue;
    }
    return out;
}

inline pikora::DrawRecordLines lines(int count, std::uint32_t seed = 20200125u)
{
    pikora::DrawRecordLines out;
    for (const Draw& d : draws(count, seed))
        out.push_back(line_of(d));
    return out;
}

// The lines joined with CR LF (and a final CR LF).
inline std::string text_of(const pikora::DrawRecordLines& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

// A records list as the vendor site would serve it.
inline std::string encipher(const std::string& text, const std::string& key = pikora::default_records_key())
{
    return pikora::rc4(key, text);
}

} // namespace synthetic
