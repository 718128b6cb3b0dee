// Text operations on GBK byte strings. Positions are 1-based byte positions;
// a match only ever begins at a character start (a byte of 0x80 or more starts
// a two-byte character), so the tail byte of one character and the lead byte
// of the next never spell a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gbk {

constexpr int kNotFound = -1;

inline bool is_lead_byte(unsigned char c) { return c >= 0x80; }

// Byte width of the character starting at text[i] (2 for a lead byte that has
// a trailer, otherwise 1).
inline std::size_t char_width(std::string_view text, std::size_t i)
{
    return (is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

int length(std::string_view text);

// 1-based position of the first match at or after `start`, or kNotFound.
// An empty needle is never found.
int find(std::string_view text, std::string_view needle, int start = 1, bool ignore_case = false);
inline bool contains(std::string_view text, std::string_view needle) { return find(text, needle) != kNotFound; }

// Non-overlapping occurrences at character starts.
int count(std::string_view text, std::string_view needle);

// Parts between the delimiters. An empty text gives no parts, and a final
// empty part is dropped ("a,b," gives a, b); so count(t, d) equals the number
// of parts less one whenever t does not end with d.
std::vector<std::string> split(std::string_view text, std::string_view delim);

// Every occurrence, one pass from the left; replaced text is not searched again.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Byte pieces, clamped to the text: never throw on short or odd input.
std::string left(std::string_view text, int n);
std::string right(std::string_view text, int n);
std::string mid(std::string_view text, int start, int n);

// Strip blanks (ASCII space, tab, CR, LF and the full-width blank) from both ends.
std::string trim(std::string_view text);

// A blank becomes the full-width blank, "~" the full-width tilde, every other
// ASCII "!".."}" its full-width form; everything else is copied.
std::string to_full_width(std::string_view text);
// Full-width forms (0xA3 0xA1..0xFE) become ASCII, the full-width blank a blank,
// the full-width tilde "~", the two stars "*"; everything else is copied.
std::string to_half_width(std::string_view text);

// Leading blanks skipped, full-width digits folded, then the longest leading
// decimal number (sign and fraction allowed); no number reads 0.
double to_number(std::string_view text);
// Shortest decimal form; no fraction when whole.
std::string number_to_text(double value);
std::string number_to_text(long long value);

// Digits of `value` as full-width digits (GBK 0xA3 0xB0..0xB9), with a minus sign.
std::string full_width_digits(long long value);
// Two ASCII digits with a leading zero ("01".."49").
std::string two_digits(int value);

} // namespace gbk
