#include "core/app/program_variables.h"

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

} // namespace
