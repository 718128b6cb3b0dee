// The memo file 备忘录.txt beside the program, its dated backups, the memo
// font keys and the timestamp line. GBK text, no Qt.
#pragma once

#include "core/common/clock.h"

#include <string>
#include <string_view>

namespace pikora {

// Path of 备忘录.txt in the program directory.
std::string memo_file();
// MemoBackupName (GBK): 备忘录(yyyyMMddhhmmss备份).txt.
std::string memo_backup_name(const DateTime& t);

// The memo text of a file's bytes: up to the first NUL, or the first Ctrl-Z
// that starts a character (a 0x1A trailing a lead byte does not end it).
std::string memo_text_of(std::string_view file_bytes);
// The memo file's text; empty when there is no file.
std::string load_memo_text();

// Saves `text` as the memo file without ever losing the old one: the new text
// goes to a new file first; with auto_backup the old file also gets its backup
// name (a taken name or a missing file is not an error); then the new file is
// renamed over. False leaves the memo file as it was (and, with auto_backup,
// its text in the new backup too).
[[nodiscard]] bool save_memo_file(std::string_view text, bool auto_backup, const DateTime& t);

// MemoTimestamp: y-m-d h:m:s without padding, shortened when the seconds
// (then the minutes, then the hour) are zero.
std::string memo_timestamp(const DateTime& t);
// CR LF, 【, the timestamp, 】, CR LF.
std::string memo_timestamp_block(const DateTime& t);

// FontRecord of the memo as the section 备忘录参数 keeps it.
struct MemoFont {
    bool bold = false;
    bool italic = false;
    bool strike_out = false;
    bool underline = false;
    int size = 0;      // points
    std::string face;  // GBK
    int colour = 0;    // 0x00BBGGRR, as the platform stores a colour
};

struct MemoSettings {
    MemoFont font;
    bool auto_backup = false; // 自动备份
};

// The keys as load_memo reads them, in one read of the file: a missing style
// key is off, a missing face empty, a missing size or colour 0.
MemoSettings read_memo_settings();
// 加粗, 倾斜, 删除线, 下划线, 字体名称, 字体大小, 字体颜色, in this order, in one save.
[[nodiscard]] bool write_memo_font(const MemoFont& font);

} // namespace pikora
