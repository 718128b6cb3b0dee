#include "core/app/program_variables.h"
#include "core/common/encoding.h"

#include <gtest/gtest.h>

namespace {

class CountingDownload : public pikora::DownloadComponent {
public:
    explicit CountingDownload(int* stops) : stops_(stops) {}
    void stop_task() override { ++*stops_; }

private:
    int* stops_;
};

TEST(ProgramVariables, StartEmptyWithTheDownloadDefaults)
{
    pikora::init_program_variables();
    const auto& v = pikora::program_variables();
    EXPECT_TRUE(v.DownloadObject);
    EXPECT_EQ(v.DownloadTotalSize, 0);
    EXPECT_EQ(v.LiveCount, 0);
    EXPECT_TRUE(v.DrawRecordLines.empty());
    for (const auto& parts : v.StatNumberParts)
        EXPECT_TRUE(parts.empty());
    for (const auto& parts : v.StatWordParts)
        EXPECT_TRUE(parts.empty());
    EXPECT_EQ(v.StatNumberParts.size(), 49u);
    EXPECT_EQ(v.StatWordParts.size(), 115u);
    EXPECT_EQ(v.StatSectionText.size(), 21u);

    const auto& t = v.DownloadTask;
    EXPECT_EQ(t.option_bits, 1);
    EXPECT_EQ(t.user_name, "anonymous");
    EXPECT_EQ(t.password.size(), 17u);
    EXPECT_NE(t.password.find('@'), std::string::npos);
    EXPECT_EQ((std::vector<int>{t.setting6, t.setting7, t.setting8, t.setting9, t.setting10, t.setting11,
                                t.setting12, t.setting13, t.setting14, t.setting17}),
              (std::vector<int>{1, 0, 20000, 20000, 20000, 1000, 20480, 1024, 0, 1}));
    EXPECT_FALSE(t.event_routine);
    EXPECT_EQ(t.extensions, ".exe|.rar|.zip|.gif|.jpg|.mp3|.rm");
    EXPECT_EQ(t.extensions.size(), 33u);
    pikora::free_program_variables();
}

TEST(ProgramVariables, FreeStopsTheDownloadFirst)
{
    int stops = 0;
    pikora::init_program_variables();
    pikora::program_variables().DownloadObject = std::make_unique<CountingDownload>(&stops);
    pikora::free_program_variables();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(pikora::program_variables_alive());
    pikora::free_program_variables(); // a second free is harmless
    EXPECT_EQ(stops, 1);
}

} // namespace
