// Pikorax.ini as the settings page writes it: defaults, save, style words.
#include "core/app/settings.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/site_settings.h"
#include "support/write_fault.h"

#include "support/temp_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pikora::read_setting;
using pikora::SettingKey;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

class SettingsFileTest : public TempDirTest {};

TEST_F(SettingsFileTest, DefaultsAreTheSixKeysInOrder)
{
    EXPECT_FALSE(pikora::settings_file_exists());
    ASSERT_TRUE(pikora::write_default_settings_file());
    EXPECT_EQ(pikora::read_file(pikora::settings_file()).value(),
              g("[软件设置参数]\r\n置顶=真\r\n风格=标准\r\n排列=号码\r\n显示=假\r\n"
                "[开奖记录参数]\r\n开奖记录显示详细项目=假\r\n"
                "[统计器]\r\n统计时过滤括号内容=真\r\n"));
}

TEST_F(SettingsFileTest, SaveWritesTheLastTickedStyleAndArrangementOnly)
{
    ASSERT_TRUE(pikora::write_default_settings_file());
    pikora::SettingsBoxes boxes;
    boxes.style = {false, true, false, true}; // 蓝色 then 银色: the last one stays
    boxes.zodiac_arrangement = true;
    boxes.number_arrangement = true;
    boxes.numbers_only = true;
    boxes.record_details = true;
    ASSERT_TRUE(pikora::save_settings_file(boxes));
    EXPECT_EQ(read_setting(SettingKey::AlwaysOnTop), g("假"));
    EXPECT_EQ(read_setting(SettingKey::Style), g("银色"));
    EXPECT_EQ(read_setting(SettingKey::Arrangement), g("号码"));
    EXPECT_EQ(read_setting(SettingKey::NumbersOnly), g("真"));
    EXPECT_EQ(read_setting(SettingKey::RecordDetails), g("真"));
    EXPECT_EQ(read_setting(SettingKey::BracketFilter), g("假"));

    // No box ticked: 风格 and 排列 stay as the file had them.
    ASSERT_TRUE(pikora::write_setting(SettingKey::Arrangement, g("生肖")));
    ASSERT_TRUE(pikora::save_settings_file(pikora::SettingsBoxes{}));
    EXPECT_EQ(read_setting(SettingKey::Style), g("银色"));
    EXPECT_EQ(read_setting(SettingKey::Arrangement), g("生肖"));
}

TEST_F(SettingsFileTest, FailedWritesAreReported)
{
    bool defaults = true, saved = true;
    {
        ScopedWriteFailure no_room;
        defaults = pikora::write_default_settings_file();
        saved = pikora::save_settings_file(pikora::SettingsBoxes{});
    }
    EXPECT_FALSE(defaults);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(pikora::settings_file_exists());
}

TEST(SettingWords, OnlyTheExactYesCountsAndStyleWordsMap)
{
    EXPECT_TRUE(pikora::is_yes(g("真")));
    for (const char* no : {"假", "", "真 ", "1", "true"})
        EXPECT_FALSE(pikora::is_yes(g(no))) << no;
    const struct {
        const char* word;
        std::optional<int> style;
    } cases[] = {{"标准", 0}, {"", 0}, {"蓝色", 1}, {"绿色", 2}, {"银色", 3}, {"紫色", std::nullopt},
                 {"标准风格", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(pikora::style_of_word(g(c.word)), c.style) << c.word;
}

} // namespace
