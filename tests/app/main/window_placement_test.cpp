#include "app/main/window_placement.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A desktop of two screens side by side: the primary, its panel taking 30 pixels at the bottom, and
// one to its right.
constexpr PixelRect kPrimary{0, 0, 1280, 770};
constexpr PixelRect kRight{1280, 0, 1920, 1080};
// The window's own size, its minimum and the frame's extra size kept with the frames below.
constexpr ClientSize kOwn{700, 360};
constexpr ClientSize kMinimum{186, 100};
constexpr int kFrameWidth = 8;   // both borders
constexpr int kFrameHeight = 30; // title bar and bottom border

// A frame kept at (x, y) around a client area of `size`.
KeptPlacement Kept(ClientSize size, int x, int y) {
    return {size, PixelRect{x, y, size.width + kFrameWidth, size.height + kFrameHeight}};
}

struct PlacementRow {
    const char* name;
    KeptPlacement kept;
    PixelRect primary;
    std::vector<PixelRect> otherScreens;
    WindowPlacement placement;

    friend void PrintTo(const PlacementRow& row, std::ostream* out) { *out << row.name; }
};

class PlaceWindowTest : public testing::TestWithParam<PlacementRow> {};

TEST_P(PlaceWindowTest, FitsTheScreenItOpensOn) {
    const PlacementRow& row = GetParam();
    EXPECT_EQ(PlaceWindow(row.kept, kOwn, kMinimum, row.primary, row.otherScreens), row.placement);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlaceWindowTest,
    testing::ValuesIn(std::to_array<PlacementRow>({
        // Its own size, centred (no frame known: the client area is centred).
        {"NothingKept", {}, kPrimary, {kRight}, {{700, 360}, 290, 205}},
        {"KeptOnThePrimary", Kept({900, 500}, 40, 60), kPrimary, {kRight}, {{900, 500}, 40, 60}},
        {"KeptOnTheOtherScreen", Kept({900, 500}, 1500, 100), kPrimary, {kRight}, {{900, 500}, 1500, 100}},
        // The screen on its right is gone: centred on the primary.
        {"KeptOnAScreenGone", Kept({900, 500}, 1500, 100), kPrimary, {}, {{900, 500}, 186, 120}},
        {"KeptOnAScreenGoneLargerThanThePrimary",
         Kept({1800, 1000}, 1300, 20),
         kPrimary,
         {},
         {{1272, 740}, 0, 0}},
        // Kept at scale 1, opened at scale 2, where the same screen is half as large: it shrinks to fit
        // and moves in as far as it has to.
        {"KeptAtHalfTheScale", Kept({1000, 600}, 100, 50), {0, 0, 640, 385}, {}, {{632, 355}, 0, 0}},
        // Half on each screen: on the one that holds more of it, wholly inside it.
        {"AcrossTwoScreens", Kept({900, 500}, 1000, 100), kPrimary, {kRight}, {{900, 500}, 1280, 100}},
        {"HangingOffTheBottomRight", Kept({900, 500}, 1000, 700), kPrimary, {}, {{900, 500}, 372, 240}},
        {"HangingOffTheTopLeft", Kept({900, 500}, -300, -50), kPrimary, {}, {{900, 500}, 0, 0}},
        // A size kept without a frame, as an older run kept it: centred, the client area within the
        // screen.
        {"SizeWithoutAFrame", {ClientSize{1500, 900}, std::nullopt}, kPrimary, {kRight}, {{1280, 770}, 0, 0}},
        {"SmallerThanTheMinimum", Kept({50, 40}, 40, 60), kPrimary, {}, {{186, 100}, 40, 60}},
    })),
    [](const testing::TestParamInfo<PlacementRow>& info) { return std::string(info.param.name); });

TEST(PlaceWindow, TheMinimumWinsOnATinyScreen) {
    const PixelRect tiny{100, 50, 160, 90};
    EXPECT_EQ(PlaceWindow(Kept({900, 500}, 120, 60), kOwn, kMinimum, tiny, {}),
              (WindowPlacement{{186, 100}, 100, 50}));
}

} // namespace
