// Files beside the program. Paths are UTF-8 for the file system; names that
// the program gets as GBK go through gbk::to_utf8 first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pikora {

// The program directory (the executable's); tests point it elsewhere.
const std::string& program_dir();
void set_program_dir(std::string dir);
// program_dir() + "/" + name
std::string program_file(std::string_view name);

bool file_exists(const std::string& path);
std::optional<std::string> read_file(const std::string& path);
// Writes a new file in the same directory, fsyncs it and renames it over `path`.
[[nodiscard]] bool atomic_write(const std::string& path, std::string_view bytes);
// Fails when `to` exists; never replaces a file.
[[nodiscard]] bool rename_file(const std::string& from, const std::string& to);
[[nodiscard]] bool delete_file(const std::string& path);

} // namespace pikora
