// Any manifest body: an offer only for eight digits newer than this build,
// a file name that stays one plain name, and notes that rebuild their bytes.
#include "core/app/update_manifest.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto offer = pikora::read_update_manifest(body);
    if (!offer)
        return 0;
    if (!pikora::is_eight_digit_version(offer->latest_version) || offer->latest_version <= pikora::BuildVersion ||
        body.substr(0, 8) != offer->latest_version)
        std::abort();
    std::string name = pikora::UpdateFileName(offer->latest_version);
    if (name.size() != 6 + 4 + 7 + 8 + 4 || name.find('/') != std::string::npos)
        std::abort();

    std::string joined;
    for (std::size_t i = 0; i < offer->notes.size(); ++i)
        joined += (i ? "@" : "") + offer->notes[i];
    std::string_view region = size > 10 ? body.substr(9, size - 10) : std::string_view();
    // Only a final "@" may be lost in the split.
    if (joined != region && joined + "@" != region)
        std::abort();
    return 0;
}
