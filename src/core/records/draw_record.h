// The draw history as the vendor sends it: an RC4-enciphered GBK text of
// fixed-position lines, one DrawRecord per draw, oldest first.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// One GBK line per draw, in file order; the last is the newest draw.
using DrawRecordLines = std::vector<std::string>;
// Loads replace the list whole; readers keep the list they started with.
using DrawRecordSnapshot = std::shared_ptr<const DrawRecordLines>;

// The built-in RecordsKey (GBK, 34 bytes: 15 double-byte characters and
// 4 ASCII digits), used when the setting 站点设置/开奖记录密钥 is missing or empty.
const std::string& default_records_key();

// RC4 over the whole body under `key`, cut at the first NUL byte.
std::string decipher_records(std::string_view body, std::string_view key);

// Lines cut at every CR LF: an empty piece between two CR LF is an empty
// line, a final CR LF gives no empty last line, an empty text no lines.
DrawRecordLines split_record_lines(std::string_view text);

DrawRecordSnapshot load_records(std::string_view body, std::string_view key);

// The fields of a line at their 1-based byte positions. Every cut is clamped
// to the line, so a short or malformed line gives short or empty fields.
namespace draw_record {

std::string_view key(std::string_view line);           // 1-7: year and issue
std::string_view issue(std::string_view line);         // 5-7
std::string_view date(std::string_view line);          // 9-16: YYYYMMDD
std::string_view date_year(std::string_view line);     // 9-12
std::string_view date_month_day(std::string_view line); // 13-16
std::string_view regulars(std::string_view line);      // 18-34, in drawing order
std::string_view regular(std::string_view line, int k); // k = 1..6: 18-19, 21-22, .. 33-34
std::string_view special(std::string_view line);       // 36-37
std::string_view animal(std::string_view line);        // 39-40
std::string_view element(std::string_view line);       // the last two bytes

} // namespace draw_record

// Bytes [start, start + n) of `text` (1-based), clamped to the text.
std::string_view byte_piece(std::string_view text, int start, int n);

// The leading ASCII decimal digits of `text` as a number; none reads 0.
long long leading_number(std::string_view text);

// "01".."49" exactly: the texts that have a ball.
int ball_number(std::string_view text); // 1..49, or 0

// Why a downloaded body is refused before anything is stored.
enum class DownloadCheck {
    Accepted,
    Empty,        // nothing before the first NUL byte
    Length1308,   // exactly 1308 bytes before the first NUL byte
    NoLine,       // deciphers to a text without a single line
};
DownloadCheck check_download(std::string_view body, std::string_view key);

// The latest-record test of an update: the key shown in the grid's last row
// equals the first 7 bytes of the newest line. False for an empty list.
bool is_latest_record(std::string_view last_row_key, const DrawRecordLines& lines);

} // namespace pikora
