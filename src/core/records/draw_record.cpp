/*
 * Deciphers the draw history, cuts it into lines and reads fields from them by byte position.
 * load_records chains decipher_records and split_record_lines into a shared, read-only list. The
 * field functions return views into the line they are given, so that line must outlive the result.
 */
#include "core/records/draw_record.h"

#include "core/common/encoding.h"
#include "core/common/settings_store.h"
#include "core/records/rc4.h"

#include <algorithm>

namespace pikora {

const std::string& default_records_key()
{
    static const std::string key = gbk::from_utf8(setting_row(SettingKey::SiteRecordsKey).default_utf8);
    return key;
}

std::string decipher_records(std::string_view body, std::string_view key)
{
    std::string text = rc4(key, body);
    if (auto nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    return text;
}

DrawRecordLines split_record_lines(std::string_view text)
{
    DrawRecordLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

DrawRecordSnapshot load_records(std::string_view body, std::string_view key)
{
    return std::make_shared<const DrawRecordLines>(split_record_lines(decipher_records(body, key)));
}

std::string_view byte_piece(std::string_view text, int start, int n)
{
    // The checks keep start - 1 inside the text, where substr cannot throw; substr itself shortens
    // an n that runs past the end.
    if (start < 1 || n <= 0 || std::size_t(start) > text.size())
        return {};
    return text.substr(std::size_t(start - 1), std::size_t(n));
}

namespace draw_record {

std::string_view key(std::string_view line) { return byte_piece(line, 1, 7); }
std::string_view issue(std::string_view line) { return byte_piece(line, 5, 3); }
std::string_view date(std::string_view line) { return byte_piece(line, 9, 8); }
std::string_view date_year(std::string_view line) { return byte_piece(line, 9, 4); }
std::string_view date_month_day(std::string_view line) { return byte_piece(line, 13, 4); }
std::string_view regulars(std::string_view line) { return byte_piece(line, 18, 17); }
std::string_view regular(std::string_view line, int k)
{
    if (k < 1 || k > 6)
        return {};
    // Each number takes two bytes and is followed by one skipped byte: k = 2 starts at 21, k = 6
    // at 33.
    return byte_piece(line, 18 + 3 * (k - 1), 2);
}
std::string_view special(std::string_view line) { return byte_piece(line, 36, 2); }
std::string_view animal(std::string_view line) { return byte_piece(line, 39, 2); }
// min keeps the subtraction from wrapping below zero: a one-byte line gives that byte, an empty
// line an empty view.
std::string_view element(std::string_view line) { return line.substr(line.size() - std::min<std::size_t>(line.size(), 2)); }

} // namespace draw_record

long long leading_number(std::string_view text)
{
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Past this test v is at most 10^14, so the next step gives at most 10^15 + 9, well inside
        // long long.
        if (v > 100000000000000LL)
            break; // far beyond any field; keeps the sum finite
        v = v * 10 + (c - '0');
    }
    return v;
}

int ball_number(std::string_view text)
{
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return 0;
    int n = (text[0] - '0') * 10 + (text[1] - '0');
    return n >= 1 && n <= 49 ? n : 0;
}

DownloadCheck check_download(std::string_view body, std::string_view key)
{
    // Without a NUL, find gives npos, the largest size, and min then takes the whole body.
    const std::size_t text_length = std::min(body.find('\0'), body.size());
    if (text_length == 0)
        return DownloadCheck::Empty;
    if (text_length == 1308)
        return DownloadCheck::Length1308;
    // Only the first bytes decide whether any line comes out: RC4 of a prefix
    // is the prefix of RC4.
    const std::string head = decipher_records(body.substr(0, 1), key);
    // The Empty test has passed, so there is one byte to decipher; head is empty only if that byte
    // deciphers to NUL, where decipher_records cuts.
    if (head.empty())
        return DownloadCheck::NoLine;
    return DownloadCheck::Accepted;
}

bool is_latest_record(std::string_view last_row_key, const DrawRecordLines& lines)
{
    // The empty test must come first, as back() on an empty list is undefined.
    return !lines.empty() && last_row_key == draw_record::key(lines.back());
}

} // namespace pikora
