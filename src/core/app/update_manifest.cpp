#include "core/app/update_manifest.h"

#include "core/common/gbk_text.h"

#include <algorithm>

namespace pikora {

bool is_eight_digit_version(std::string_view text)
{
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<UpdateOffer> read_update_manifest(std::string_view body)
{
    // A manifest shorter than eight bytes or with anything but digits in them
    // would read as a number by its leading digits; it offers nothing instead.
    std::string latest = gbk::left(body, 8);
    if (!is_eight_digit_version(latest))
        return std::nullopt;
    if (!(gbk::to_number(latest) - gbk::to_number(BuildVersion) > 0.0000001))
        return std::nullopt;

    UpdateOffer offer;
    offer.latest_version = latest;
    int length = int(body.size());
    offer.notes = gbk::split(gbk::mid(body, 10, length - 10), "@");
    return offer;
}

std::string update_note_paragraph(std::string_view piece) { return std::string(piece) + "\r\n\r\n"; }

std::string UpdateFileName(std::string_view latest_version)
{
    if (!is_eight_digit_version(latest_version))
        return {};
    std::string version(latest_version);
    return "Pikora" + version.substr(0, 4) + " build " + version + ".exe";
}

} // namespace pikora
