#include "core/app/settings.h"

#include "core/common/encoding.h"

namespace pikora {
namespace {

const std::array<std::string, 4>& style_words()
{
    static const std::array<std::string, 4> words = {gbk::from_utf8("标准"), gbk::from_utf8("蓝色"),
                                                     gbk::from_utf8("绿色"), gbk::from_utf8("银色")};
    return words;
}

} // namespace

bool is_yes(std::string_view value) { return value == yes_no(true); }

const std::string& yes_no(bool on)
{
    static const std::string yes = gbk::from_utf8("真"), no = gbk::from_utf8("假");
    return on ? yes : no;
}

const std::string& style_word(int style) { return style_words()[std::size_t(style)]; }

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
    for (int s = 0; s < 4; ++s)
        if (boxes.style[std::size_t(s)])
            ok = write_setting(SettingKey::Style, style_word(s)) && ok;
    if (boxes.zodiac_arrangement)
        ok = write_setting(SettingKey::Arrangement, zodiac_arrangement_word()) && ok;
    if (boxes.number_arrangement)
        ok = write_setting(SettingKey::Arrangement, number_arrangement_word()) && ok;
    ok = write_setting(SettingKey::NumbersOnly, yes_no(boxes.numbers_only)) && ok;
    ok = write_setting(SettingKey::RecordDetails, yes_no(boxes.record_details)) && ok;
    ok = write_setting(SettingKey::BracketFilter, yes_no(boxes.bracket_filter)) && ok;
    return ok;
}

} // namespace pikora
