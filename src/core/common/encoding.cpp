#include "core/common/encoding.h"

#include <cerrno>
#include <iconv.h>

namespace gbk {
namespace {

// Reading goes through GB18030, a superset of GBK that also maps the GBK
// code points glibc's "GBK" table lacks (the user-defined areas); every
// two-byte GBK character reads the same way.

// Bytes of the UTF-8 sequence at p (1 for a byte that starts none).
std::size_t utf8_sequence_length(const char* p, std::size_t left)
{
    unsigned char c = static_cast<unsigned char>(*p);
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    std::size_t k = 1;
    while (k < n && k < left && (static_cast<unsigned char>(p[k]) & 0xC0) == 0x80)
        ++k;
    return k;
}

// Converts one UTF-8 sequence with `cd`; empty when it has no form there.
std::string convert_one(iconv_t cd, const char* p, std::size_t n)
{
    char buf[16];
    char* src = const_cast<char*>(p);
    char* dst = buf;
    std::size_t src_left = n, dst_left = sizeof buf;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &src_left, &dst, &dst_left) == std::size_t(-1) || src_left != 0)
        return {};
    return std::string(buf, std::size_t(dst - buf));
}

// `fallback` (UTF-8 source only) converts what `from` -> `to` cannot, before
// the replacement is used.
std::string convert(std::string_view in, const char* to, const char* from, std::string_view replacement,
                    bool source_is_utf8, const char* fallback = nullptr)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::string(in);
    iconv_t fallback_cd = fallback ? iconv_open(fallback, from) : iconv_t(-1);
    std::string out;
    out.reserve(in.size() * 3 / 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char buf[4096];
    while (src_left > 0) {
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buf, std::size_t(dst - buf));
        if (r == std::size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a cut character at the end): replace it and go on.
            std::size_t skip = source_is_utf8 ? utf8_sequence_length(src, src_left) : 1;
            std::string other = fallback_cd != iconv_t(-1) ? convert_one(fallback_cd, src, skip) : std::string();
            out.append(other.empty() ? replacement : std::string_view(other));
            src += skip;
            src_left -= skip;
        }
    }
    iconv_close(cd);
    if (fallback_cd != iconv_t(-1))
        iconv_close(fallback_cd);
    return out;
}

} // namespace

std::string to_utf8(std::string_view gbk_text) { return convert(gbk_text, "UTF-8", "GB18030", "\xEF\xBF\xBD", false); }

// A character GBK has no code for (a user-defined one, one from outside the
// GBK repertoire) is kept in its GB18030 form rather than lost.
std::string from_utf8(std::string_view utf8_text)
{
    return convert(utf8_text, "GBK", "UTF-8", "?", true, "GB18030");
}

} // namespace gbk
