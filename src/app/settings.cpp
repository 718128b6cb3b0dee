/*
 * Keeps single settings in the ini file, with section names, key names and word values in GBK. A
 * SettingKey picks a row of a fixed name table, and reading or writing hands that row's two names
 * to the ini functions on each call, so no value is cached here. The yes/no, style and arrangement
 * words are the stored forms, and the tests on loaded text compare against the same strings that
 * the saves write. Both saves issue one write per key and join the results, so false can still
 * mean that some keys were changed.
 */
#include "app/settings.h"

#include "app/site_settings.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/ini_file.h"

namespace pikora {
namespace {

struct KeyName {
    std::string section;
    std::string key;
};

// The enum value is the row index, so the rows of the table must stand in the order of SettingKey,
// and a new key needs its row at the same position.
const KeyName& key_name(SettingKey key)
{
    // The conversion to GBK runs once, on the first call; later calls get references into the same
    // array.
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

const std::array<std::string, 4>& style_words()
{
    static const std::array<std::string, 4> words = {gbk::from_utf8("标准"), gbk::from_utf8("蓝色"),
                                                     gbk::from_utf8("绿色"), gbk::from_utf8("银色")};
    return words;
}

} // namespace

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

// An exact match: empty text, or any other spelling of yes, counts as no.
bool is_yes(std::string_view value) { return value == yes_no(true); }

const std::string& yes_no(bool on)
{
    static const std::string yes = gbk::from_utf8("真"), no = gbk::from_utf8("假");
    return on ? yes : no;
}

// style must be 0 to 3, since it indexes the four words directly.
const std::string& style_word(int style) { return style_words()[std::size_t(style)]; }

// Empty text gives 0, the same as 标准, while 银色 gives 3. An unknown word gives nullopt, so the
// caller can tell it from style 0.
std::optional<int> style_of_word(std::string_view word)
{
    if (word.empty())
        return 0;
    for (int s = 0; s < 4; ++s)
        if (word == style_word(s))
            return s;
    return std::nullopt;
}

const std::string& zodiac_arrangement_word()
{
    static const std::string w = gbk::from_utf8("生肖");
    return w;
}

const std::string& number_arrangement_word()
{
    static const std::string w = gbk::from_utf8("号码");
    return w;
}

bool write_default_settings_file()
{
    // Every key is tried, so one failed write does not leave the others old.
    bool ok = write_setting(SettingKey::AlwaysOnTop, yes_no(true));
    // The write stands to the left of && ok; the other way round, the first failure would
    // short-circuit the writes after it.
    ok = write_setting(SettingKey::Style, style_word(0)) && ok;
    ok = write_setting(SettingKey::Arrangement, number_arrangement_word()) && ok;
    ok = write_setting(SettingKey::NumbersOnly, yes_no(false)) && ok;
    ok = write_setting(SettingKey::RecordDetails, yes_no(false)) && ok;
    ok = write_setting(SettingKey::BracketFilter, yes_no(true)) && ok;
    return ok;
}

bool save_settings_file(const SettingsBoxes& boxes)
{
    bool ok = write_setting(SettingKey::AlwaysOnTop, yes_no(boxes.always_on_top));
    // Ticked boxes are written in rising order, so the highest one stays in the file; with none
    // ticked the stored style is left alone.
    for (int s = 0; s < 4; ++s)
        if (boxes.style[std::size_t(s)])
            ok = write_setting(SettingKey::Style, style_word(s)) && ok;
    if (boxes.zodiac_arrangement)
        ok = write_setting(SettingKey::Arrangement, zodiac_arrangement_word()) && ok;
    // Written after the zodiac word, so the number word wins when both boxes are ticked.
    if (boxes.number_arrangement)
        ok = write_setting(SettingKey::Arrangement, number_arrangement_word()) && ok;
    ok = write_setting(SettingKey::NumbersOnly, yes_no(boxes.numbers_only)) && ok;
    ok = write_setting(SettingKey::RecordDetails, yes_no(boxes.record_details)) && ok;
    ok = write_setting(SettingKey::BracketFilter, yes_no(boxes.bracket_filter)) && ok;
    return ok;
}

} // namespace pikora
