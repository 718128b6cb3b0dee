#include "common/gbk_text.h"

#include <gtest/gtest.h>

TEST(GbkText, Placeholder) { EXPECT_EQ(gbk::length("ab"), 2); }
