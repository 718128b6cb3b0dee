/*
 * Translates between the settings file and the plain structs the settings page works with. Loading
 * takes one SettingsFile snapshot and turns its words into flags and a style number; saving
 * collects the writes in a list and hands them over in a single call. Both directions use the same
 * GBK words, converted once on first use.
 */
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

// style must be 0 to 3, since it indexes the four words directly.
const std::string& style_word(int style) { return style_words()[std::size_t(style)]; }

std::optional<int> style_of_word(std::string_view word)
{
    // Empty text counts as the standard style, so it is not reported as an unknown word.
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

ProgramSettings read_program_settings()
{
    // Every value below comes from this one snapshot, so the fields belong to the same state of
    // the file.
    const SettingsFile file = SettingsFile::read();
    ProgramSettings s;
    s.always_on_top = is_yes(file.get(SettingKey::AlwaysOnTop));
    s.style = style_of_word(file.get(SettingKey::Style));
    // Only the zodiac word sets the flag; the number word, empty text and unknown words all leave
    // it false.
    s.zodiac_arrangement = file.get(SettingKey::Arrangement) == zodiac_arrangement_word();
    s.numbers_only = is_yes(file.get(SettingKey::NumbersOnly));
    s.record_details = is_yes(file.get(SettingKey::RecordDetails));
    s.bracket_filter = is_yes(file.get(SettingKey::BracketFilter));
    s.live_urls = {file.get(SettingKey::LiveUrl1), file.get(SettingKey::LiveUrl2), file.get(SettingKey::LiveUrl3)};
    return s;
}

int record_grid_columns(bool record_details) { return record_details ? 19 : 8; }

bool write_default_settings_file() { return write_restored_defaults(); }

bool save_settings_file(const SettingsBoxes& boxes)
{
    std::vector<SettingWrite> writes = {{SettingKey::AlwaysOnTop, yes_no(boxes.always_on_top)}};
    // Each ticked box adds a write: with boxes 1 and 3 ticked the list holds 蓝色 and then 银色, so
    // the order of the list decides which one stays.
    for (int s = 0; s < 4; ++s)
        if (boxes.style[std::size_t(s)])
            writes.push_back({SettingKey::Style, style_word(s)});
    if (boxes.zodiac_arrangement)
        writes.push_back({SettingKey::Arrangement, zodiac_arrangement_word()});
    // Must come after the zodiac write, so that the number word is the later one when both are
    // ticked.
    if (boxes.number_arrangement)
        writes.push_back({SettingKey::Arrangement, number_arrangement_word()});
    writes.push_back({SettingKey::NumbersOnly, yes_no(boxes.numbers_only)});
    writes.push_back({SettingKey::RecordDetails, yes_no(boxes.record_details)});
    writes.push_back({SettingKey::BracketFilter, yes_no(boxes.bracket_filter)});
    return write_settings(writes);
}

} // namespace pikora
