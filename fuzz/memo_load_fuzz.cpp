// The memo text of arbitrary file bytes: a prefix of them, cut at the first
// NUL or at a Ctrl-Z that starts a character.
#include "core/app/memo.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = pikora::memo_text_of(bytes);
    if (text.size() > bytes.size() || bytes.compare(0, text.size(), text) != 0)
        std::abort();
    if (text.find('\0') != std::string::npos)
        std::abort();
    return 0;
}
