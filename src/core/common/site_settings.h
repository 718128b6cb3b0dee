// Settings of the vendor site: keys of section 站点设置 in Pikorax.ini, read
// with built-in defaults when missing and never written by the program.
#pragma once

#include "core/common/settings_store.h"

#include <string>
#include <string_view>

namespace pikora {

enum class SiteKey {
    Address,          // 网址: scheme and host of the vendor site
    SiteLine,         // 站点行: the site line of every copied block
    ConnectivityUrl,  // 联网测试网址: the address the connectivity test fetches
    DownloadPassword, // 下载密码: the login password of the update download
};

// GBK value, or the built-in default when the key is missing or empty.
std::string site_setting(SiteKey key);
// The vendor address followed by `path` (an ASCII path such as "/soft/help.html").
std::string vendor_url(const std::string& path);

} // namespace pikora

namespace pikora {

// The window caption.
inline constexpr const char* kWindowCaption = "Pikora2020";

// First lines of every copied block: a line break, the window caption, the
// configured site line, a line break (GBK).
std::string copy_block_header();
std::string copy_block_header(std::string_view caption, std::string_view site_line);

} // namespace pikora
