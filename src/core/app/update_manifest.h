// The update manifest /soft/pkwinup.txt: the latest build's version and its
// release notes, read as GBK bytes. A failed fetch reads as an empty body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// This build's version, YYYYMMDD.
inline constexpr std::string_view BuildVersion = "20200125";

// Eight ASCII digits and nothing else: the only form of a version that is
// shown or goes into a file name.
bool is_eight_digit_version(std::string_view text);

struct UpdateOffer {
    std::string latest_version;     // eight ASCII digits
    std::vector<std::string> notes; // one paragraph each, GBK
};

// The offer when the manifest names a newer build than BuildVersion; nullopt
// for an empty body, a version that is not eight digits, or one not newer.
// Notes are bytes 10 up to the second-to-last byte, split at "@".
std::optional<UpdateOffer> read_update_manifest(std::string_view body);

// A note as the notes box gets it: the piece and an empty line (CR LF CR LF).
std::string update_note_paragraph(std::string_view piece);

// "Pikora" + the year of the version + " build " + the version + ".exe";
// empty when the version is not eight digits.
std::string UpdateFileName(std::string_view latest_version);

} // namespace pikora
