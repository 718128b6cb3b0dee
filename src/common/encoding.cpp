#include "common/encoding.h"

#include <cerrno>
#include <iconv.h>

namespace gbk {
namespace {

// GB18030 is a superset of GBK that also maps the few GBK code points glibc's
// "GBK" table lacks; every two-byte GBK character converts the same way.
std::string convert(std::string_view in, const char* to, const char* from, std::string_view replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::string(in);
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
            // EILSEQ or EINVAL (a cut character at the end): replace one byte and go on.
            out.append(replacement);
            ++src;
            --src_left;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string to_utf8(std::string_view gbk_text) { return convert(gbk_text, "UTF-8", "GB18030", "\xEF\xBF\xBD"); }

std::string from_utf8(std::string_view utf8_text) { return convert(utf8_text, "GBK", "UTF-8", "?"); }

} // namespace gbk
