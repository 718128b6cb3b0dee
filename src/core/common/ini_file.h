// Private-profile (ini) service on a GBK file: sections and keys match
// ignoring ASCII case, values are trimmed, a missing file, section or key
// reads as the empty text, and a write keeps every other line of the file.
#pragma once

#include <string>
#include <string_view>

namespace pikora::ini {

std::string read(const std::string& path, std::string_view section, std::string_view key);
// Creates what is missing; replaces the file atomically. False when it could not.
bool write(const std::string& path, std::string_view section, std::string_view key, std::string_view value);

// The same operations on text already in memory (the file service uses them).
std::string read_text(std::string_view ini_text, std::string_view section, std::string_view key);
std::string write_text(std::string_view ini_text, std::string_view section, std::string_view key, std::string_view value);

} // namespace pikora::ini
