// GBK text operations on arbitrary bytes: find, count, split, replace,
// pieces, trim, full and half width, simplified characters, numbers.
#include "fuzz_input.h"

#include "core/common/gbk_text.h"
#include "core/stats/simplified_chinese.h"

#include <cstdlib>

namespace {

void check(bool ok)
{
    // An abort is what the fuzzer records as a crash, and unlike assert it also works in builds
    // with NDEBUG.
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string needle = in.piece(8);
    const std::string with = in.piece(8);
    // Gives -8 to 247, so starts before the text and past its end are tried too.
    const int start = int(in.byte()) - 8;
    const bool ignore_case = in.flag();
    const std::string text = in.rest();

    const int at = gbk::find(text, needle, start, ignore_case);
    // Positions count from 1: a needle of 2 bytes found at 3 ends at byte 4.
    check(at == gbk::kNotFound || (at >= 1 && std::size_t(at) + needle.size() - 1 <= text.size()));
    if (at != gbk::kNotFound && !ignore_case)
        check(text.compare(std::size_t(at - 1), needle.size(), needle) == 0);

    const int n = gbk::count(text, needle);
    check(n >= 0 && (n == 0) == (gbk::find(text, needle) == gbk::kNotFound));

    const std::vector<std::string> parts = gbk::split(text, needle);
    // Outside the excluded cases, n matches cut the text into n + 1 parts. The size test comes
    // first because the subtraction would wrap for a text shorter than the needle.
    if (!text.empty() && !needle.empty() &&
        (text.size() < needle.size() || text.compare(text.size() - needle.size(), needle.size(), needle) != 0))
        check(int(parts.size()) == n + 1);

    const std::string replaced = gbk::replace_all(text, needle, with);
    // Holds only if count and replace_all agree on the matches: 10 bytes with 3 matches of 2
    // bytes, each replaced by 5, become 19.
    if (!needle.empty())
        check(replaced.size() == text.size() + std::size_t(n) * with.size() - std::size_t(n) * needle.size());

    (void)gbk::left(text, start);
    (void)gbk::right(text, start);
    (void)gbk::mid(text, start, int(needle.size()) - 2);
    (void)gbk::trim(text);
    (void)gbk::to_number(text);
    (void)gbk::number_to_text(gbk::to_number(needle));

    const std::string wide = gbk::to_full_width(text);
    (void)gbk::to_half_width(wide);
    (void)gbk::to_half_width(text);

    // The length must hold for arbitrary bytes too, not just for well-formed GBK.
    check(pikora::to_simplified_chinese(text).size() == text.size());
    return 0;
}
