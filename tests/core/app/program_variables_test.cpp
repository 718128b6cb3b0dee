#include "core/app/program_variables.h"
#include "core/common/encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVariables, StartEmptyAndGoAtFree)
{
    pikora::init_program_variables();
    auto& v = pikora::program_variables();
    EXPECT_EQ(v.LiveCount, 0);
    EXPECT_TRUE(v.OpenedPageMarkers.empty());
    EXPECT_TRUE(v.PickResultText.empty());
    v.LiveCount = 3;
    pikora::free_program_variables();
    EXPECT_FALSE(pikora::program_variables_alive());
    pikora::free_program_variables(); // a second free is harmless
    pikora::init_program_variables();
    EXPECT_EQ(pikora::program_variables().LiveCount, 0);
    pikora::free_program_variables();
}

TEST(ProgramVariables, EachPageLoadsItsViewsOnceARun)
{
    pikora::init_program_variables();
    const std::string help = gbk::from_utf8("帮助=开"), analysis = gbk::from_utf8("分析预测=开");
    EXPECT_TRUE(pikora::first_page_load(help));
    EXPECT_FALSE(pikora::first_page_load(help));
    EXPECT_TRUE(pikora::first_page_load(analysis));
    EXPECT_FALSE(pikora::first_page_load(analysis));
    EXPECT_EQ(pikora::program_variables().OpenedPageMarkers, gbk::from_utf8("帮助=开 分析预测=开 "));
    pikora::free_program_variables();
}

} // namespace
