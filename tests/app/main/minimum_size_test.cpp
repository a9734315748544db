/*
 * Checks that the frame is subtracted from a minimum of 194 by 130, the width stopping at zero.
 */
#include "app/main/minimum_size.h"

#include <gtest/gtest.h>

namespace {

TEST(MinimumClientSize, TakesTheFrameOff) {
    EXPECT_EQ(MinimumClientWidth(0), 194);
    EXPECT_EQ(MinimumClientHeight(0), 130);
    EXPECT_EQ(MinimumClientWidth(8), 186);
    EXPECT_EQ(MinimumClientHeight(30), 100);
    EXPECT_EQ(MinimumClientWidth(500), 0);
}

} // namespace
