/*
 * Text functions on GBK byte strings, where a character is a single byte or a lead byte with its
 * trailer. Searching, splitting and replacing move by char_width() from one character start to the
 * next, because a trailer can have the value of an ASCII letter and must not begin a match.
 * Positions are 1-based and count bytes, not characters. left(), right() and mid() cut at plain
 * byte counts, so a caller that must not split a character has to choose the count accordingly.
 */
#include "core/common/gbk_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gbk {
namespace {

unsigned char byte_at(std::string_view t, std::size_t i) { return static_cast<unsigned char>(t[i]); }

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool matches_at(std::string_view text, std::size_t i, std::string_view needle, bool ignore_case)
{
    // Needs i <= text.size(), or the unsigned subtraction would wrap; find() keeps to that.
    if (text.size() - i < needle.size())
        return false;
    if (!ignore_case)
        return text.compare(i, needle.size(), needle) == 0;
    // Case folding touches ASCII letters only; the bytes of a two-byte
    // character are compared exactly.
    for (std::size_t k = 0; k < needle.size(); ++k) {
        char a = text[i + k], b = needle[k];
        if (a == b)
            continue;
        if (ascii_lower(a) != ascii_lower(b))
            return false;
        // A letter byte that is the trailer of a two-byte character must match exactly.
        if (k > 0 && is_lead_byte(byte_at(needle, k - 1)))
            return false;
    }
    return true;
}

// Byte offset of the first character start at or after 1-based `start`.
std::size_t first_char_start(std::string_view text, int start)
{
    // A start inside a two-byte character moves on to the next one: with such a character in
    // front, start 2 gives offset 2. Zero and negative starts mean the beginning.
    std::size_t want = start <= 1 ? 0 : std::size_t(start - 1);
    std::size_t i = 0;
    while (i < want && i < text.size())
        i += char_width(text, i);
    return i;
}

} // namespace

int length(std::string_view text) { return int(text.size()); }

int find(std::string_view text, std::string_view needle, int start, bool ignore_case)
{
    if (needle.empty())
        return kNotFound;
    for (std::size_t i = first_char_start(text, start); i < text.size(); i += char_width(text, i)) {
        if (matches_at(text, i, needle, ignore_case))
            return int(i) + 1;
    }
    return kNotFound;
}

// Matches do not overlap: "aa" is counted once in "aaa".
int count(std::string_view text, std::string_view needle)
{
    if (needle.empty())
        return 0;
    int n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // compare() shortens the range at the end of the text, so a needle longer than the rest is
        // simply unequal.
        if (text.compare(i, needle.size(), needle) == 0) {
            ++n;
            i += needle.size();
        } else {
            i += char_width(text, i);
        }
    }
    return n;
}

// Empty parts are kept at the front and in the middle but not at the end: ",a,,b," gives "", "a",
// "", "b". An empty text gives no parts, and an empty delimiter gives the whole text as one.
std::vector<std::string> split(std::string_view text, std::string_view delim)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    if (delim.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t part_start = 0, i = 0;
    while (i < text.size()) {
        if (text.compare(i, delim.size(), delim) == 0) {
            parts.emplace_back(text.substr(part_start, i - part_start));
            i += delim.size();
            part_start = i;
        } else {
            i += char_width(text, i);
        }
    }
    if (part_start < text.size())
        parts.emplace_back(text.substr(part_start));
    return parts;
}

// Inserted text is not searched again, so `to` may contain `from` without an endless loop.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, from.size(), from) == 0) {
            out.append(to);
            i += from.size();
        } else {
            std::size_t w = char_width(text, i);
            out.append(text.substr(i, w));
            i += w;
        }
    }
    return out;
}

std::string left(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    return std::string(text.substr(0, std::size_t(n)));
}

std::string right(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    std::size_t k = std::min(text.size(), std::size_t(n));
    return std::string(text.substr(text.size() - k));
}

std::string mid(std::string_view text, int start, int n)
{
    if (n <= 0 || start > int(text.size()))
        return {};
    // Start -1 with n 5 covers positions -1 to 3; n drops to 3, and positions 1 to 3 are returned.
    if (start < 1) {
        n += start - 1; // the part before position 1 does not exist
        start = 1;
        if (n <= 0)
            return {};
    }
    return std::string(text.substr(std::size_t(start - 1), std::size_t(n)));
}

std::string trim(std::string_view text)
{
    auto blank_at_front = [&](std::size_t i) -> std::size_t {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return 1;
        // A1 A1 is the full-width blank of GBK and is trimmed like an ASCII one.
        if (byte_at(text, i) == 0xA1 && i + 1 < text.size() && byte_at(text, i + 1) == 0xA1)
            return 2;
        return 0;
    };
    std::size_t b = 0;
    while (b < text.size()) {
        std::size_t w = blank_at_front(b);
        if (!w)
            break;
        b += w;
    }
    // Trailing blanks: walk characters so a trailer byte is never taken for a blank.
    std::size_t e = b, last_keep = b;
    while (e < text.size()) {
        std::size_t w = blank_at_front(e);
        std::size_t step = w ? w : char_width(text, e);
        e += step;
        // Moves only past a non-blank, so blanks between words stay and those at the end are left
        // out. For a text of blanks it remains at b and the result is empty.
        if (!w)
            last_keep = e;
    }
    return std::string(text.substr(b, last_keep - b));
}

std::string to_full_width(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = byte_at(text, i);
        // Two-byte characters are copied whole before the ASCII tests, or a trailer in the ASCII
        // range would be widened on its own.
        if (is_lead_byte(c)) {
            std::size_t w = char_width(text, i);
            out.append(text.substr(i, w));
            i += w;
            continue;
        }
        if (c == ' ') {
            out += "\xA1\xA1";
        } else if (c == '~') {
            // The tilde needs its own case because A3 FE, where the rule below would put it, is a
            // different character in GBK.
            out += "\xA1\xAB";
        } else if (c >= '!' && c <= '}') {
            // The full-width form is A3 followed by the ASCII code plus 80 hex: A (41) becomes A3
            // C1.
            out += char(0xA3);
            out += char(c + 0x80);
        } else {
            out += char(c);
        }
        ++i;
    }
    return out;
}

// Not an exact inverse of to_full_width(): both stars become an asterisk, which is widened to
// neither of them.
std::string to_half_width(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = byte_at(text, i);
        // A lead byte at the very end has no trailer to read, so it is copied as it is.
        if (!is_lead_byte(c) || i + 1 >= text.size()) {
            out += char(c);
            ++i;
            continue;
        }
        unsigned char d = byte_at(text, i + 1);
        if (c == 0xA3 && d >= 0xA1 && d <= 0xFE)
            out += char(d - 0x80);
        else if (c == 0xA1 && d == 0xA1)
            out += ' ';
        else if (c == 0xA1 && d == 0xAB)
            out += '~';
        else if (c == 0xA1 && (d == 0xEE || d == 0xEF)) // ☆ ★
            out += '*';
        else {
            out += char(c);
            out += char(d);
        }
        i += 2;
    }
    return out;
}

double to_number(std::string_view text)
{
    // Fold full-width digits, signs and point first, then read like strtod
    // (decimal only: no hex, no inf/nan, no exponent).
    std::string ascii;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    for (; i < text.size();) {
        unsigned char c = byte_at(text, i);
        if (c == 0xA3 && i + 1 < text.size()) {
            unsigned char d = byte_at(text, i + 1);
            // Besides the digits, AE is the point, AD the minus and AB the plus. Any other
            // character ends the number, so 12 followed by 号 reads as 12.
            if ((d >= 0xB0 && d <= 0xB9) || d == 0xAE || d == 0xAD || d == 0xAB) {
                ascii += char(d - 0x80);
                i += 2;
                continue;
            }
            break;
        }
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+') {
            ascii += char(c);
            ++i;
            continue;
        }
        break;
    }
    std::size_t p = 0;
    bool negative = false;
    // from_chars() accepts no plus sign, so the sign is taken off here and applied at the end. A
    // later sign ends the number: "1-2" reads as 1.
    if (p < ascii.size() && (ascii[p] == '-' || ascii[p] == '+'))
        negative = ascii[p++] == '-';
    std::size_t digits_start = p;
    while (p < ascii.size() && ascii[p] >= '0' && ascii[p] <= '9')
        ++p;
    std::size_t int_end = p;
    if (p < ascii.size() && ascii[p] == '.') {
        ++p;
        while (p < ascii.size() && ascii[p] >= '0' && ascii[p] <= '9')
            ++p;
    }
    // The second test catches a lone point; ".5" passes, as p is then two past digits_start.
    if (p == digits_start || (p == digits_start + 1 && int_end == digits_start))
        return 0; // no digit at all
    double value = 0;
    // from_chars() ignores the locale, so the point is always the decimal mark. It leaves value
    // unchanged when the number is out of range, which then counts as 0.
    std::from_chars(ascii.data() + digits_start, ascii.data() + p, value);
    return negative ? -value : value;
}

std::string number_to_text(double value)
{
    // Whole values print without a fraction or exponent, 3.0 as "3". The limit keeps the cast
    // within long long; other values, infinities and NaN included, get the shortest text that
    // reads back the same.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return number_to_text(static_cast<long long>(value));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string number_to_text(long long value) { return std::to_string(value); }

std::string full_width_digits(long long value)
{
    std::string out;
    for (char c : std::to_string(value)) {
        out += char(0xA3);
        // This also works for the minus sign: 2D becomes A3 AD.
        out += char(static_cast<unsigned char>(c) + 0x80);
    }
    return out;
}

// Pads but never cuts: 7 gives "07", 123 stays "123".
std::string two_digits(int value)
{
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace gbk
