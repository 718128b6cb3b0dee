/*
 * Maps each SettingKey to its place in the ini file and reads or writes the values there. The
 * table is UTF-8 and the file GBK, so file access goes through gbk_row, which converts the table
 * once. Reading parses the file into a SettingsFile and looks keys up in it; writing turns keys
 * into ini entries and saves them together. A SettingsFile is not refreshed by a later write, so
 * read again after saving.
 */
#include "core/common/settings_store.h"

#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/table_order.h"

#include <array>

namespace pikora {
namespace {

using K = SettingKey;
using Kind = SettingKind;

// setting_row and gbk_row index this array by the enum's number, so the row order matters. Names
// alone are not unique: 字体颜色 stands in two sections, and only section and name together identify a
// key.
constexpr SettingRow kRows[] = {
    {K::AlwaysOnTop, "软件设置参数", "置顶", "真", Kind::Restored},
    {K::Style, "软件设置参数", "风格", "标准", Kind::Restored},
    {K::Arrangement, "软件设置参数", "排列", "号码", Kind::Restored},
    {K::NumbersOnly, "软件设置参数", "显示", "假", Kind::Restored},
    {K::RecordDetails, "开奖记录参数", "开奖记录显示详细项目", "假", Kind::Restored},
    {K::RecordFontColour, "开奖记录参数", "字体颜色", "", Kind::Plain},
    {K::RecordFontSize, "开奖记录参数", "字体大小", "", Kind::Plain},
    {K::BracketFilter, "统计器", "统计时过滤括号内容", "真", Kind::Restored},
    {K::LiveUrl1, "开奖网址", "网址1", "", Kind::Plain},
    {K::LiveUrl2, "开奖网址", "网址2", "", Kind::Plain},
    {K::LiveUrl3, "开奖网址", "网址3", "", Kind::Plain},
    {K::MemoBold, "备忘录参数", "加粗", "", Kind::Plain},
    {K::MemoItalic, "备忘录参数", "倾斜", "", Kind::Plain},
    {K::MemoStrikeOut, "备忘录参数", "删除线", "", Kind::Plain},
    {K::MemoUnderline, "备忘录参数", "下划线", "", Kind::Plain},
    {K::MemoFontName, "备忘录参数", "字体名称", "", Kind::Plain},
    {K::MemoFontSize, "备忘录参数", "字体大小", "", Kind::Plain},
    {K::MemoFontColour, "备忘录参数", "字体颜色", "", Kind::Plain},
    {K::MemoAutoBackup, "备忘录参数", "自动备份", "", Kind::Plain},
    {K::SiteAddress, "站点设置", "网址", "http://pikora.example.com", Kind::Fallback},
    {K::SiteLine, "站点设置", "站点行", "官方网站：http://pikora.example.com", Kind::Fallback},
    {K::SiteConnectivityUrl, "站点设置", "联网测试网址", "http://www.baidu.com/", Kind::Fallback},
    {K::SiteDownloadPassword, "站点设置", "下载密码", "pikora@pikora.com", Kind::Fallback},
    {K::SiteUpdatePublicKey, "站点设置", "更新公钥", "947ff27181b24854cecfb76c49cd8ea2fc9bf0eccf9ae180b81915897584cf61",
     Kind::Fallback},
    {K::SiteRecordsKey, "站点设置", "开奖记录密钥", "皮可拉助手开奖记录数据加密专用2020", Kind::Fallback},
};

// Row i is the key numbered i, and the last key has a row.
static_assert(rows_follow_enum(kRows, static_cast<std::size_t>(K::SiteRecordsKey) + 1,
                               [](const auto& r) { return r.key; }),
              "one row per SettingKey, in enum order");

struct GbkRow {
    std::string section, name, default_value;
};

// The rows are converted on the first call and kept until the program ends, so the returned
// reference stays valid. The key is the index, so it must be a real enumerator.
const GbkRow& gbk_row(SettingKey key)
{
    static const auto rows = [] {
        std::array<GbkRow, std::size(kRows)> out;
        for (std::size_t i = 0; i < std::size(kRows); ++i)
            out[i] = {gbk::from_utf8(kRows[i].section), gbk::from_utf8(kRows[i].name),
                      gbk::from_utf8(kRows[i].default_utf8)};
        return out;
    }();
    return rows[static_cast<std::size_t>(key)];
}

} // namespace

const SettingRow& setting_row(SettingKey key) { return kRows[static_cast<std::size_t>(key)]; }

const std::vector<SettingRow>& setting_rows()
{
    static const std::vector<SettingRow> rows(std::begin(kRows), std::end(kRows));
    return rows;
}

std::string settings_file() { return program_file("Pikorax.ini"); }

bool settings_file_exists() { return file_exists(settings_file()); }

// A missing or unreadable file gives no entries, and get then answers with an empty text or a
// Fallback default.
SettingsFile SettingsFile::read()
{
    SettingsFile f;
    if (auto text = read_file(settings_file()))
        f.entries_ = ini::parse(*text);
    return f;
}

std::string SettingsFile::get(SettingKey key) const
{
    const GbkRow& row = gbk_row(key);
    std::string value = ini::lookup(entries_, row.section, row.name);
    // lookup gives "" for a missing key and for an empty value, so both take the default here. A
    // Restored row does not: with 风格 missing the result is "", not 标准.
    if (value.empty() && setting_row(key).kind == SettingKind::Fallback)
        return row.default_value;
    return value;
}

std::string read_setting(SettingKey key) { return SettingsFile::read().get(key); }

bool write_settings(const std::vector<SettingWrite>& writes)
{
    std::vector<ini::Entry> entries;
    entries.reserve(writes.size());
    for (const SettingWrite& w : writes) {
        const GbkRow& row = gbk_row(w.key);
        // The value goes in as given, so it must already be GBK.
        entries.push_back({row.section, row.name, w.value});
    }
    return ini::write(settings_file(), entries);
}

bool write_setting(SettingKey key, std::string_view value) { return write_settings({{key, std::string(value)}}); }

// Overwrites the present values of the six Restored rows; Plain and Fallback keys in the file stay
// as they are.
bool write_restored_defaults()
{
    std::vector<SettingWrite> writes;
    for (const SettingRow& row : kRows)
        if (row.kind == SettingKind::Restored)
            writes.push_back({row.key, gbk_row(row.key).default_value});
    return write_settings(writes);
}

} // namespace pikora
