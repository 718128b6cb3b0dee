#include "core/app/memo.h"

#include "core/app/settings.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/gbk_text.h"
#include "core/common/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace pikora {

std::string memo_file() { return program_file("备忘录.txt"); }

std::string memo_backup_name(const DateTime& t)
{
    static const std::string head = gbk::from_utf8("备忘录("), tail = gbk::from_utf8("备份).txt");
    return head + std::to_string(t.year) + gbk::two_digits(t.month) + gbk::two_digits(t.day) + gbk::two_digits(t.hour) +
           gbk::two_digits(t.minute) + gbk::two_digits(t.second) +
           tail;
}

std::string memo_text_of(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0 || c == 26)
            break;
        if (gbk::is_lead_byte(c) && i + 1 < bytes.size() && bytes[i + 1] == '\0')
            return std::string(bytes.substr(0, i + 1)); // a NUL ends the text wherever it stands
        i += gbk::char_width(bytes, i);
    }
    return std::string(bytes.substr(0, i));
}

std::string load_memo_text()
{
    auto bytes = read_file(memo_file());
    return bytes ? memo_text_of(*bytes) : std::string();
}

bool save_memo_file(std::string_view text, bool auto_backup, const DateTime& t)
{
    const std::string path = memo_file();
    StagedFile staged(path, text);
    std::string moved_to;
    if (auto_backup) {
        // The backup name has no directory of its own: it lands beside the program.
        const std::string backup = program_file(gbk::to_utf8(memo_backup_name(t)));
        // A second name for the old file: the backup holds the old text whether
        // or not the new text gets in, and the memo file is never missing. A
        // taken name or no memo file yet is no error.
        if (::link(path.c_str(), backup.c_str()) != 0 && errno != EEXIST && errno != ENOENT && staged.ok()) {
            // No hard links here: move the old file, and put it back on failure.
            if (rename_file(path, backup))
                moved_to = backup;
        }
    }
    if (staged.ok() && staged.commit())
        return true;
    // Put the old file back. Should that fail as well, its text is still
    // there under the backup name, and the save reports failure either way.
    if (!moved_to.empty())
        (void)rename_file(moved_to, path);
    return false;
}

std::string memo_timestamp(const DateTime& t)
{
    std::string s = std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " ";
    if (t.second != 0)
        s += std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
    else if (t.minute != 0)
        s += std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":";
    else if (t.hour != 0)
        s += std::to_string(t.hour) + ":";
    return s;
}

std::string memo_timestamp_block(const DateTime& t)
{
    static const std::string open = gbk::from_utf8("【"), close = gbk::from_utf8("】");
    return "\r\n" + open + memo_timestamp(t) + close + "\r\n";
}

MemoSettings read_memo_settings()
{
    const SettingsFile file = SettingsFile::read();
    auto number = [&file](SettingKey key) {
        return static_cast<int>(static_cast<long long>(gbk::to_number(file.get(key))));
    };
    MemoSettings m;
    MemoFont& f = m.font;
    f.bold = is_yes(file.get(SettingKey::MemoBold));
    f.italic = is_yes(file.get(SettingKey::MemoItalic));
    f.strike_out = is_yes(file.get(SettingKey::MemoStrikeOut));
    f.underline = is_yes(file.get(SettingKey::MemoUnderline));
    f.face = file.get(SettingKey::MemoFontName);
    f.size = number(SettingKey::MemoFontSize);
    f.colour = number(SettingKey::MemoFontColour);
    m.auto_backup = is_yes(file.get(SettingKey::MemoAutoBackup));
    return m;
}

bool write_memo_font(const MemoFont& f)
{
    return write_settings({{SettingKey::MemoBold, yes_no(f.bold)},
                           {SettingKey::MemoItalic, yes_no(f.italic)},
                           {SettingKey::MemoStrikeOut, yes_no(f.strike_out)},
                           {SettingKey::MemoUnderline, yes_no(f.underline)},
                           {SettingKey::MemoFontName, f.face},
                           {SettingKey::MemoFontSize, std::to_string(f.size)},
                           {SettingKey::MemoFontColour, std::to_string(f.colour)}});
}

} // namespace pikora
