// Pikorax.ini: the one table of its keys (section, key, built-in default,
// kind) for the program settings and the site settings, and the one way to
// read and write them. GBK throughout.
#pragma once

#include "core/common/ini_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace pikora {

// One per row of the key table, in table order. A new key is one entry here
// and one row in the table (settings_store.cpp); a static_assert keeps them in step.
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
    SiteAddress,          // 站点设置 / 网址: scheme and host of the vendor site
    SiteLine,             // 站点设置 / 站点行: the site line of every copied block
    SiteConnectivityUrl,  // 站点设置 / 联网测试网址: what the connectivity test fetches
    SiteDownloadPassword, // 站点设置 / 下载密码: the login of an update server that asks for one
    SiteUpdatePublicKey,  // 站点设置 / 更新公钥: the Ed25519 key (64 hex digits) a downloaded build is signed for
    SiteRecordsKey,       // 站点设置 / 开奖记录密钥: the RC4 key of the records list
};

enum class SettingKind {
    Plain,    // a missing key reads as the empty text
    Restored, // a first start and 恢复默认设置 write the default; a missing key still reads empty
    Fallback, // a missing or empty key reads as the default; the program never writes it
};

struct SettingRow {
    SettingKey key;
    const char* section;      // UTF-8 here; the file holds them in GBK
    const char* name;
    const char* default_utf8; // "" when none
    SettingKind kind;
};

const SettingRow& setting_row(SettingKey key);
// Every row in table order.
const std::vector<SettingRow>& setting_rows();

// "Pikorax.ini" in the program directory.
std::string settings_file();
bool settings_file_exists();

// The file as read at one moment: one read and one parse, then any number of keys.
class SettingsFile {
public:
    static SettingsFile read();
    // The stored value; a Fallback row's default when missing or empty.
    std::string get(SettingKey key) const;

private:
    std::vector<ini::Entry> entries_;
};

// One key, read afresh.
std::string read_setting(SettingKey key);

struct SettingWrite {
    SettingKey key;
    std::string value; // GBK
};
// One save: the keys in order (a later value of a key wins), one atomic
// replace of the file. False leaves the file as it was.
[[nodiscard]] bool write_settings(const std::vector<SettingWrite>& writes);
[[nodiscard]] bool write_setting(SettingKey key, std::string_view value);
// Every Restored row with its default, in table order, in one save.
[[nodiscard]] bool write_restored_defaults();

} // namespace pikora
