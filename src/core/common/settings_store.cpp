#include "core/common/settings_store.h"

#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/ini_file.h"

#include <array>

namespace pikora {
namespace {

struct KeyName {
    std::string section;
    std::string key;
};

const KeyName& key_name(SettingKey key)
{
    static const auto names = [] {
        struct Utf8 {
            const char* section;
            const char* key;
        };
        static const Utf8 table[] = {
            {"软件设置参数", "置顶"},
            {"软件设置参数", "风格"},
            {"软件设置参数", "排列"},
            {"软件设置参数", "显示"},
            {"开奖记录参数", "开奖记录显示详细项目"},
            {"开奖记录参数", "字体颜色"},
            {"开奖记录参数", "字体大小"},
            {"统计器", "统计时过滤括号内容"},
            {"开奖网址", "网址1"},
            {"开奖网址", "网址2"},
            {"开奖网址", "网址3"},
            {"备忘录参数", "加粗"},
            {"备忘录参数", "倾斜"},
            {"备忘录参数", "删除线"},
            {"备忘录参数", "下划线"},
            {"备忘录参数", "字体名称"},
            {"备忘录参数", "字体大小"},
            {"备忘录参数", "字体颜色"},
            {"备忘录参数", "自动备份"},
            {"站点设置", "网址"},
            {"站点设置", "站点行"},
            {"站点设置", "联网测试网址"},
            {"站点设置", "下载密码"},
        };
        std::array<KeyName, std::size(table)> out;
        for (std::size_t i = 0; i < std::size(table); ++i)
            out[i] = {gbk::from_utf8(table[i].section), gbk::from_utf8(table[i].key)};
        return out;
    }();
    return names[static_cast<std::size_t>(key)];
}

} // namespace

std::string settings_file() { return program_file("Pikorax.ini"); }

std::string read_setting(SettingKey key)
{
    const KeyName& k = key_name(key);
    return ini::read(settings_file(), k.section, k.key);
}

bool write_setting(SettingKey key, std::string_view value)
{
    const KeyName& k = key_name(key);
    return ini::write(settings_file(), k.section, k.key, value);
}

bool settings_file_exists() { return file_exists(settings_file()); }

} // namespace pikora
