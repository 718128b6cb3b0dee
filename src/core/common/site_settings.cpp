/*
 * Builds vendor links and the head of copied blocks, reading the ini file afresh where a setting
 * is needed.
 */
#include "core/common/site_settings.h"

namespace pikora {

std::string vendor_url(const std::string& path)
{
    std::string base = read_setting(SettingKey::SiteAddress);
    // The path brings its own slash: "host//" and "/a" give "host/a".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + path;
}

std::string copy_block_header(std::string_view caption, std::string_view site_line)
{
    return "\r\n" + std::string(caption) + "\r\n" + std::string(site_line) + "\r\n";
}

std::string copy_block_header() { return copy_block_header(kWindowCaption, read_setting(SettingKey::SiteLine)); }

} // namespace pikora
