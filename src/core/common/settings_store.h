// The keys of Pikorax.ini and their one way to the file. GBK throughout;
// every read and write goes to the file afresh through the ini service.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

enum class SettingKey {
    AlwaysOnTop,       // 软件设置参数 / 置顶
    Style,             // 软件设置参数 / 风格
    Arrangement,       // 软件设置参数 / 排列
    NumbersOnly,       // 软件设置参数 / 显示
    RecordDetails,     // 开奖记录参数 / 开奖记录显示详细项目
    RecordFontColour,  // 开奖记录参数 / 字体颜色
    RecordFontSize,    // 开奖记录参数 / 字体大小
    BracketFilter,     // 统计器 / 统计时过滤括号内容
    LiveUrl1,          // 开奖网址 / 网址1
    LiveUrl2,          // 开奖网址 / 网址2
    LiveUrl3,          // 开奖网址 / 网址3
    MemoBold,          // 备忘录参数 / 加粗
    MemoItalic,        // 备忘录参数 / 倾斜
    MemoStrikeOut,     // 备忘录参数 / 删除线
    MemoUnderline,     // 备忘录参数 / 下划线
    MemoFontName,      // 备忘录参数 / 字体名称
    MemoFontSize,      // 备忘录参数 / 字体大小
    MemoFontColour,    // 备忘录参数 / 字体颜色
    MemoAutoBackup,    // 备忘录参数 / 自动备份
    // Read through site_setting, which gives their defaults.
    SiteAddress,          // 站点设置 / 网址
    SiteLine,             // 站点设置 / 站点行
    SiteConnectivityUrl,  // 站点设置 / 联网测试网址
    SiteDownloadPassword, // 站点设置 / 下载密码
};

// Empty when the file, the section or the key is missing.
std::string read_setting(SettingKey key);
// False when the file could not be written.
bool write_setting(SettingKey key, std::string_view value);
bool settings_file_exists();
// "Pikorax.ini" in the program directory.
std::string settings_file();

} // namespace pikora
