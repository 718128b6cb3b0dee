// Private-profile (ini) service on a GBK file: sections and keys match
// ignoring ASCII case, values are trimmed, a missing file, section or key
// reads as the empty text, and a write keeps every other line of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pikora::ini {

// One key of a text, or one key to write.
struct Entry {
    std::string section, key, value;
};

// Every key=value line under a section header, in file order (lines before
// the first header, comments and lines without "=" are none).
std::vector<Entry> parse(std::string_view ini_text);
// The value of the first entry of a matching section with a matching key; "" when none.
std::string lookup(const std::vector<Entry>& entries, std::string_view section, std::string_view key);

std::string read(const std::string& path, std::string_view section, std::string_view key);
// Creates what is missing; replaces the file atomically. False when it could not.
[[nodiscard]] bool write(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view value);
// Several keys in one save: one read of the file, the keys set in order (a
// later value of a key wins), one atomic replace. False leaves the file as it was.
[[nodiscard]] bool write(const std::string& path, const std::vector<Entry>& entries);

// The same operations on text already in memory (the file service uses them).
std::string read_text(std::string_view ini_text, std::string_view section, std::string_view key);
std::string write_text(std::string_view ini_text, std::string_view section, std::string_view key, std::string_view value);

} // namespace pikora::ini
