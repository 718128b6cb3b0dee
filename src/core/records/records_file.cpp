#include "core/records/records_file.h"

#include "core/common/files.h"
#include "core/common/settings_store.h"
#include "core/common/staged_file.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pikora {
namespace {

void sync_program_dir()
{
    int fd = ::open(program_dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string records_file() { return program_file("开奖记录.Vrs"); }
std::string records_backup_file() { return program_file("开奖记录.Vrs.bak"); }

std::string records_key() { return read_setting(SettingKey::SiteRecordsKey); }

std::string read_records_file() { return read_file(records_file()).value_or(std::string()); }

DrawRecordSnapshot load_records_file(std::string_view key) { return load_records(read_records_file(), key); }

bool store_records_body(std::string_view body)
{
    const std::string target = records_file();
    const std::string backup = records_backup_file();
    StagedFile staged(target, body);
    if (!staged.ok())
        return false;
    // The backup is made only while none exists (the rename never replaces);
    // no records file yet is no error either.
    const bool moved = rename_file(target, backup);
    if (staged.commit())
        return true;
    if (moved && !rename_file(backup, target)) {
        // The old list stays whole under the backup name, where a restore finds it.
    }
    return false;
}

RestoreResult restore_records_backup()
{
    const std::string backup = records_backup_file();
    if (!file_exists(backup))
        return RestoreResult::NoBackup;
    if (std::rename(backup.c_str(), records_file().c_str()) != 0)
        return RestoreResult::Failed;
    sync_program_dir();
    return RestoreResult::Restored;
}

} // namespace pikora
