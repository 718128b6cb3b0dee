#include "core/common/site_settings.h"

#include "core/common/encoding.h"
#include "core/common/settings_store.h"

namespace pikora {

std::string site_setting(SiteKey key)
{
    struct Entry {
        SettingKey setting;
        const char* default_utf8;
    };
    static const Entry entries[] = {
        {SettingKey::SiteAddress, "http://pikora.example.com"},
        {SettingKey::SiteLine, "官方网站：http://pikora.example.com"},
        {SettingKey::SiteConnectivityUrl, "http://www.baidu.com/"},
        {SettingKey::SiteDownloadPassword, "pikora@pikora.com"},
    };
    const Entry& e = entries[static_cast<int>(key)];
    std::string value = read_setting(e.setting);
    return value.empty() ? gbk::from_utf8(e.default_utf8) : value;
}

std::string vendor_url(const std::string& path)
{
    std::string base = site_setting(SiteKey::Address);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + path;
}

} // namespace pikora

namespace pikora {

std::string copy_block_header(std::string_view caption, std::string_view site_line)
{
    return "\r\n" + std::string(caption) + "\r\n" + std::string(site_line) + "\r\n";
}

std::string copy_block_header() { return copy_block_header(kWindowCaption, site_setting(SiteKey::SiteLine)); }

} // namespace pikora
