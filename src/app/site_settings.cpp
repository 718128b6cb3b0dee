/*
 * Supplies the site texts from the ini file, falling back to built-in defaults, and builds vendor
 * URLs and the header of copied text from them.
 */
#include "app/site_settings.h"

#include "common/encoding.h"
#include "common/files.h"
#include "common/ini_file.h"

namespace pikora {

std::string settings_file() { return program_file("Pikorax.ini"); }

std::string site_setting(SiteKey key)
{
    static const std::string section = gbk::from_utf8("站点设置");
    struct Entry {
        const char* key_utf8;
        const char* default_utf8;
    };
    static const Entry entries[] = {
        {"网址", "http://pikora.example.com"},
        {"站点行", "官方网站：http://pikora.example.com"},
        {"联网测试网址", "http://www.baidu.com/"},
        {"下载密码", "pikora@pikora.com"},
    };
    // The enum value is the row index, so the rows must follow the order of SiteKey.
    const Entry& e = entries[static_cast<int>(key)];
    std::string value = ini::read(settings_file(), section, gbk::from_utf8(e.key_utf8));
    // A key that is present but blank gets the default too.
    return value.empty() ? gbk::from_utf8(e.default_utf8) : value;
}

std::string vendor_url(const std::string& path)
{
    std::string base = site_setting(SiteKey::Address);
    // Trailing slashes go because path is appended as it is and has to bring its own leading
    // slash.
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
