// The records file and its one backup: stores that never lose the last good
// list, the backup made only while none exists, restores in one rename.
#include "core/records/records_file.h"

#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/ini_file.h"
#include "core/common/settings_store.h"
#include "support/synthetic_draws.h"
#include "support/temp_dir_test.h"
#include "support/write_fault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// Both helpers read the file anew on each call, so a check sees what the last store or restore
// left on disk.
class RecordsFileTest : public TempDirTest {
protected:
    std::string records() const { return contents(pikora::records_file()); }
    std::string backup() const { return contents(pikora::records_backup_file()); }
};

TEST_F(RecordsFileTest, TheFirstUpdateMakesTheBackupAndLaterOnesLeaveIt)
{
    using std::string_literals::operator""s;
    // The s suffix keeps the literal's full length; a plain character pointer would end at the NUL
    // and the test would prove nothing about the bytes after it.
    const std::string first = "first\0with a NUL"s, second = "second", third = "third";
    ASSERT_TRUE(pikora::store_records_body(first));
    EXPECT_EQ(records(), first); // stored whole, bytes after a NUL included
    EXPECT_EQ(names(), (std::set<std::string>{"开奖记录.Vrs"}));

    // A records file now exists and no backup does, so this store saves the old list before
    // replacing it.
    ASSERT_TRUE(pikora::store_records_body(second));
    EXPECT_EQ(records(), second);
    EXPECT_EQ(backup(), first);

    // The backup stays at the first list: it holds the state before the first update since it was
    // made, not the previous one.
    ASSERT_TRUE(pikora::store_records_body(third));
    EXPECT_EQ(records(), third);
    EXPECT_EQ(backup(), first);
    EXPECT_EQ(names(), (std::set<std::string>{"开奖记录.Vrs", "开奖记录.Vrs.bak"}));
}

TEST_F(RecordsFileTest, AFailedWriteChangesNoFile)
{
    // A list without a backup is the case where a failing store could leave a half-made backup
    // behind.
    ASSERT_TRUE(pikora::store_records_body("old"));
    {
        // The failure lasts only for this block, so the stores after it write normally again.
        ScopedWriteFailure no_writes;
        EXPECT_FALSE(pikora::store_records_body("new list"));
    }
    EXPECT_EQ(records(), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"开奖记录.Vrs"})); // no backup, no leftover new file

    // Now a backup exists too, and the second failure must leave both files as they are.
    ASSERT_TRUE(pikora::store_records_body("second"));
    {
        ScopedWriteFailure no_writes;
        EXPECT_FALSE(pikora::store_records_body("new list"));
    }
    EXPECT_EQ(records(), "second");
    EXPECT_EQ(backup(), "old");
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(RecordsFileTest, RestoreConsumesTheBackup)
{
    EXPECT_EQ(pikora::restore_records_backup(), pikora::RestoreResult::NoBackup);
    ASSERT_TRUE(pikora::store_records_body("old"));
    ASSERT_TRUE(pikora::store_records_body("new"));
    // The backup is renamed over the records file, so "new" is gone and only one file remains.
    EXPECT_EQ(pikora::restore_records_backup(), pikora::RestoreResult::Restored);
    EXPECT_EQ(records(), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"开奖记录.Vrs"}));
    // Restore right after a restore finds no backup and changes nothing.
    EXPECT_EQ(pikora::restore_records_backup(), pikora::RestoreResult::NoBackup);
    EXPECT_EQ(records(), "old");
    // The next update makes a backup again.
    ASSERT_TRUE(pikora::store_records_body("newer"));
    // The new backup holds the restored list, which was the current one when this update came.
    EXPECT_EQ(backup(), "old");
}

TEST_F(RecordsFileTest, RestoreWithoutARecordsFile)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // restore runs.
    std::ofstream(pikora::records_backup_file()) << "kept";
    EXPECT_EQ(pikora::restore_records_backup(), pikora::RestoreResult::Restored);
    EXPECT_EQ(records(), "kept");
}

TEST_F(RecordsFileTest, AFailedRestoreLeavesBothFiles)
{
    std::ofstream(pikora::records_backup_file()) << "backup";
    // Something that a file cannot be renamed over.
    fs::create_directories(fs::path(pikora::records_file()) / "inside");
    // The records path is now a directory with something in it, so the rename fails and the backup
    // must survive for another try.
    EXPECT_EQ(pikora::restore_records_backup(), pikora::RestoreResult::Failed);
    EXPECT_EQ(backup(), "backup");
    EXPECT_TRUE(fs::is_directory(pikora::records_file()));
}

TEST_F(RecordsFileTest, RecordsKeyFromTheSettingOrTheBuiltInOne)
{
    // No setting has been written in the fresh directory yet, so the built-in key applies.
    EXPECT_EQ(pikora::records_key(), pikora::default_records_key());
    const std::string own = gbk::from_utf8("另一把开奖记录钥匙1234");
    // Section and entry names are GBK like the value. The next call returns the new key, so the
    // setting takes effect without a restart.
    ASSERT_TRUE(pikora::ini::write(pikora::settings_file(), gbk::from_utf8("站点设置"), gbk::from_utf8("开奖记录密钥"), own));
    EXPECT_EQ(pikora::records_key(), own);
}

TEST_F(RecordsFileTest, LoadDeciphersTheStoredList)
{
    // A missing file loads as an empty list, not as a failed load, which is why the result can be
    // dereferenced.
    EXPECT_TRUE(pikora::load_records_file(pikora::default_records_key())->empty()); // no file yet
    const pikora::DrawRecordLines lines = synthetic::lines(20);
    // The body is stored enciphered and the store does not touch it; only loading with the
    // matching key gives the lines back.
    ASSERT_TRUE(pikora::store_records_body(synthetic::encipher(synthetic::text_of(lines))));
    EXPECT_EQ(*pikora::load_records_file(pikora::default_records_key()), lines);
}

} // namespace
