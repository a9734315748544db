#include "minimum_size.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct SizingRow {
    const char* name;
    PixelRect proposed;
    SizingEdge edge;
    PixelRect held;
};

class ApplyMinimumSizeTest : public testing::TestWithParam<SizingRow> {};

TEST_P(ApplyMinimumSizeTest, HoldsTheDraggedEdge) {
    EXPECT_EQ(ApplyMinimumSize(GetParam().proposed, GetParam().edge), GetParam().held);
}

// Rectangles are x, y, width, height; the right edge is x + width.
INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyMinimumSizeTest,
    testing::ValuesIn(std::to_array<SizingRow>({
        {"LargeEnough", {100, 100, 400, 300}, SizingEdge::Left, {100, 100, 400, 300}},
        {"ExactlyTheMinimum", {100, 100, 194, 130}, SizingEdge::TopLeft, {100, 100, 194, 130}},
        // The right edge stays at 400: the left one stops at 400 - 194.
        {"LeftBorder", {300, 100, 100, 300}, SizingEdge::Left, {206, 100, 194, 300}},
        {"TopLeftCorner", {300, 350, 100, 50}, SizingEdge::TopLeft, {206, 270, 194, 130}},
        {"BottomLeftCorner", {300, 100, 100, 50}, SizingEdge::BottomLeft, {206, 100, 194, 130}},
        {"RightBorder", {100, 100, 193, 300}, SizingEdge::Right, {100, 100, 194, 300}},
        {"BottomRightCorner", {100, 100, 20, 20}, SizingEdge::BottomRight, {100, 100, 194, 130}},
        {"TopBorder", {100, 300, 400, 129}, SizingEdge::Top, {100, 299, 400, 130}},
        {"TopRightCorner", {100, 300, 50, 40}, SizingEdge::TopRight, {100, 210, 194, 130}},
        {"BottomBorder", {100, 100, 400, 1}, SizingEdge::Bottom, {100, 100, 400, 130}},
        {"NegativeWidthFromTheLeft", {500, 100, -20, 300}, SizingEdge::Left, {286, 100, 194, 300}},
    })),
    [](const testing::TestParamInfo<SizingRow>& info) { return std::string(info.param.name); });

TEST(MinimumClientSize, TakesTheFrameOff) {
    EXPECT_EQ(MinimumClientWidth(0), 194);
    EXPECT_EQ(MinimumClientHeight(0), 130);
    EXPECT_EQ(MinimumClientWidth(8), 186);
    EXPECT_EQ(MinimumClientHeight(30), 100);
    EXPECT_EQ(MinimumClientWidth(500), 0);
}

} // namespace
