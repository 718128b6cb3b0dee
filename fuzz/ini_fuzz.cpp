// The ini reader and writer on arbitrary file text: a written key reads
// back, and every other key of the text keeps its value.
#include "fuzz_input.h"

#include "core/common/gbk_text.h"
#include "core/common/ini_file.h"

#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A section or key name the file can hold: printable ASCII, no brackets,
// no "=" or ";", no blanks at its ends, not empty.
std::string name_of(const std::string& raw, const char* fallback)
{
    std::string out;
    for (char c : raw)
        if (c > ' ' && c < 0x7f && c != '[' && c != ']' && c != '=' && c != ';')
            out += c;
    return out.empty() ? fallback : out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string section = name_of(in.piece(12), "s");
    const std::string key = name_of(in.piece(12), "k");
    std::string value = in.piece(40);
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::string text = in.rest();

    const std::vector<pikora::ini::Entry> before = pikora::ini::parse(text);
    for (const auto& e : before)
        check(pikora::ini::read_text(text, e.section, e.key) == pikora::ini::lookup(before, e.section, e.key));

    const std::string written = pikora::ini::write_text(text, section, key, value);
    check(pikora::ini::read_text(written, section, key) == gbk::trim(value));

    // Other keys read as they did, unless the text had the written key in a
    // section of another spelling.
    const std::vector<pikora::ini::Entry> after = pikora::ini::parse(written);
    for (const auto& e : before) {
        if (gbk::find(e.key, key, 1, true) == 1 && e.key.size() == key.size())
            continue;
        check(pikora::ini::lookup(after, e.section, e.key) == pikora::ini::lookup(before, e.section, e.key));
    }
    return 0;
}
