// What the program knows of the vendor site: its address (a Fallback key of
// section 站点设置, see settings_store.h) and the head of every copied block.
#pragma once

#include "core/common/settings_store.h"

#include <string>
#include <string_view>

namespace pikora {

// The vendor address followed by `path` (an ASCII path such as "/soft/help.html").
std::string vendor_url(const std::string& path);

// The window caption.
inline constexpr const char* kWindowCaption = "Pikora2020";

// First lines of every copied block: a line break, the window caption, the
// configured site line, a line break (GBK).
std::string copy_block_header();
std::string copy_block_header(std::string_view caption, std::string_view site_line);

} // namespace pikora
