// The records file 开奖记录.Vrs beside the program, holding the last accepted
// download exactly as it came, and its one backup 开奖记录.Vrs.bak.
#pragma once

#include "core/records/draw_record.h"

#include <string>
#include <string_view>

namespace pikora {

std::string records_file();        // program_file("开奖记录.Vrs")
std::string records_backup_file(); // program_file("开奖记录.Vrs.bak")

// RecordsKey: the setting 站点设置/开奖记录密钥, read afresh (GBK).
std::string records_key();

// The bytes of the records file; a missing or unreadable file reads as none.
std::string read_records_file();
DrawRecordSnapshot load_records_file(std::string_view key);

// Stores an accepted download. The body goes to a new file beside the
// records file and is synced first; only then does the old records file
// become the backup (while no backup exists) and the new file take its
// place. False when anything failed: then every file is as it was.
[[nodiscard]] bool store_records_body(std::string_view body);

enum class RestoreResult {
    Restored,
    NoBackup,
    Failed, // the backup could not take the records file's place; both stay
};
// The backup replaces the records file in one rename.
[[nodiscard]] RestoreResult restore_records_backup();

} // namespace pikora
