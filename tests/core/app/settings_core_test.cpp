// Pikorax.ini as the settings page writes it: defaults, save, style words.
#include "core/app/settings.h"
#include "core/common/encoding.h"
#include "core/common/files.h"
#include "core/common/ini_file.h"
#include "core/common/site_settings.h"
#include "support/saved_settings.h"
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
    EXPECT_EQ(saved_page_settings(), "假 银色 号码 真 真 假");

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

TEST_F(SettingsFileTest, SiteKeysFallBackToTheirDefaultsWhenMissingOrEmpty)
{
    EXPECT_EQ(read_setting(SettingKey::SiteAddress), "http://pikora.example.com");
    EXPECT_EQ(read_setting(SettingKey::SiteLine), g("官方网站：http://pikora.example.com"));
    EXPECT_EQ(read_setting(SettingKey::SiteConnectivityUrl), "http://www.baidu.com/");
    EXPECT_EQ(read_setting(SettingKey::SiteDownloadPassword), "pikora@pikora.com");
    ASSERT_TRUE(pikora::ini::write(pikora::settings_file(), g("站点设置"), g("站点行"), ""));
    ASSERT_TRUE(pikora::ini::write(pikora::settings_file(), g("站点设置"), g("网址"), "http://127.0.0.1:8/"));
    EXPECT_EQ(read_setting(SettingKey::SiteLine), g("官方网站：http://pikora.example.com"));
    EXPECT_EQ(pikora::vendor_url("/soft/help.html"), "http://127.0.0.1:8/soft/help.html");
    // A program key without a value reads empty, whatever its default.
    EXPECT_EQ(read_setting(SettingKey::AlwaysOnTop), "");
}

TEST_F(SettingsFileTest, TheLoadReadsEveryKeyOfOneMoment)
{
    ASSERT_TRUE(pikora::write_settings({{SettingKey::AlwaysOnTop, g("真")},
                                        {SettingKey::Style, g("绿色")},
                                        {SettingKey::Arrangement, g("生肖")},
                                        {SettingKey::RecordDetails, g("真")},
                                        {SettingKey::LiveUrl2, "http://127.0.0.1/b"}}));
    const pikora::ProgramSettings s = pikora::read_program_settings();
    EXPECT_TRUE(s.always_on_top);
    EXPECT_EQ(s.style, 2);
    EXPECT_TRUE(s.zodiac_arrangement);
    EXPECT_FALSE(s.numbers_only);
    EXPECT_TRUE(s.record_details);
    EXPECT_FALSE(s.bracket_filter);
    EXPECT_EQ(s.live_urls, (std::array<std::string, 3>{"", "http://127.0.0.1/b", ""}));
    EXPECT_EQ(pikora::record_grid_columns(s.record_details), 19);
    EXPECT_EQ(pikora::record_grid_columns(false), 8);
    ASSERT_TRUE(pikora::write_setting(SettingKey::Style, g("紫色")));
    EXPECT_EQ(pikora::read_program_settings().style, std::nullopt);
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
