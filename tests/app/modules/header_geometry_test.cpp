/*
 * Checks, with tables of worked examples, where a header item's text and sort triangle go and
 * which pixels the strokes cover. One parameterised test passes an item, a state and a mark
 * through LayOutHeaderItem and compares the resulting layout; another passes point lists through
 * StrokePixels. The last test ties HeadingWidth to the layout by feeding its widths back in.
 */
#include "app/modules/header_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// gtest looks for PrintTo in the namespace of the argument's type, so both overloads stand outside
// the unnamed namespace, where that lookup would miss them.
void PrintTo(const HeaderPoint& point, std::ostream* out) {
    *out << '(' << point.x << ',' << point.y << ')';
}
void PrintTo(const HeaderRect& rect, std::ostream* out) {
    *out << '{' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << '}';
}

namespace {

using Points = std::vector<HeaderPoint>;

struct GeometryCase {
    const char* name;
    HeaderRect item;
    // The pressed shift (left and right by 1, top by 2) is expected when kHeaderItemPressed stands
    // alone; with 0x10 or 0x04 beside it the text stays at its released place.
    std::uint32_t state;
    SortMark mark;
    HeaderRect textRect;
    // Follows the width of the text rectangle: at an offset of 5, sorted items 25 and 26 wide
    // leave 0 and 1 pixel, so only the second draws text.
    bool drawsText;
    Points light;
    Points shadow;
};

// Distances come from an offset of a quarter of the height, rounded down: 5 at height 20. Text
// starts one offset in and ends four offsets before the right edge when sorted (100 - 20 = 80),
// one when not (95). The ascending apex lies two offsets from the right edge, at (90, 5), and the
// base at bottom - offset - 1 = 14. With top 4 and bottom 24 the base moves to 18, but the apex
// stays at y = 5.
const GeometryCase kGeometryCases[] = {
    {"Ascending",
     {0, 0, 100, 20},
     0,
     SortMark::Ascending,
     {5, 0, 80, 20},
     true,
     {{90, 5}, {95, 14}, {83, 14}},
     {{84, 14}, {90, 4}}},
    {"Descending",
     {0, 0, 100, 20},
     0,
     SortMark::Descending,
     {5, 0, 80, 20},
     true,
     {{94, 5}, {89, 15}},
     {{88, 15}, {84, 5}, {94, 5}}},
    {"PressedAscending",
     {0, 0, 100, 20},
     kHeaderItemPressed,
     SortMark::Ascending,
     {6, 2, 81, 20},
     true,
     {{90, 5}, {95, 14}, {83, 14}},
     {{84, 14}, {90, 4}}},
    {"PressedDescending",
     {0, 0, 100, 20},
     kHeaderItemPressed,
     SortMark::Descending,
     {6, 2, 81, 20},
     true,
     {{94, 5}, {89, 15}},
     {{88, 15}, {84, 5}, {94, 5}}},
    {"PressedWithFocusBit",
     {0, 0, 100, 20},
     kHeaderItemPressed | 0x10,
     SortMark::Ascending,
     {5, 0, 80, 20},
     true,
     {{90, 5}, {95, 14}, {83, 14}},
     {{84, 14}, {90, 4}}},
    {"PressedWithDisabledBit",
     {0, 0, 100, 20},
     kHeaderItemPressed | 0x04,
     SortMark::None,
     {5, 0, 95, 20},
     true,
     {},
     {}},
    {"OtherBitAlone", {0, 0, 100, 20}, 0x02, SortMark::None, {5, 0, 95, 20}, true, {}, {}},
    {"Plain", {0, 0, 100, 20}, 0, SortMark::None, {5, 0, 95, 20}, true, {}, {}},
    {"PlainPressed", {0, 0, 100, 20}, kHeaderItemPressed, SortMark::None, {6, 2, 96, 20}, true, {}, {}},
    {"SecondSectionUsesItsRightEdge",
     {100, 0, 200, 20},
     0,
     SortMark::Ascending,
     {105, 0, 180, 20},
     true,
     {{190, 5}, {195, 14}, {183, 14}},
     {{184, 14}, {190, 4}}},
    {"TopIsNotAddedToTheTriangle",
     {0, 4, 100, 24},
     0,
     SortMark::Ascending,
     {5, 4, 80, 24},
     true,
     {{90, 5}, {95, 18}, {83, 18}},
     {{84, 18}, {90, 4}}},
    {"SortedNoWiderThanFiveOffsets",
     {0, 0, 25, 20},
     0,
     SortMark::Ascending,
     {5, 0, 5, 20},
     false,
     {{15, 5}, {20, 14}, {8, 14}},
     {{9, 14}, {15, 4}}},
    {"SortedOneWiderThanFiveOffsets",
     {0, 0, 26, 20},
     0,
     SortMark::Descending,
     {5, 0, 6, 20},
     true,
     {{20, 5}, {15, 15}},
     {{14, 15}, {10, 5}, {20, 5}}},
    {"SortedNarrowerThanItsTriangle",
     {0, 0, 8, 20},
     0,
     SortMark::Ascending,
     {5, 0, -12, 20},
     false,
     {{-2, 5}, {3, 14}, {-9, 14}},
     {{-8, 14}, {-2, 4}}},
    {"PlainNoWiderThanTwoOffsets", {0, 0, 10, 20}, 0, SortMark::None, {5, 0, 5, 20}, false, {}, {}},
    {"PlainOneWiderThanTwoOffsets", {0, 0, 11, 20}, 0, SortMark::None, {5, 0, 6, 20}, true, {}, {}},
    {"HeightBelowFourAscending",
     {0, 0, 100, 3},
     0,
     SortMark::Ascending,
     {0, 0, 100, 3},
     true,
     {{100, 0}, {100, 2}, {98, 2}},
     {{99, 2}, {100, -1}}},
    {"HeightBelowFourDescending",
     {0, 0, 100, 3},
     0,
     SortMark::Descending,
     {0, 0, 100, 3},
     true,
     {{99, 0}, {99, 3}},
     {{98, 3}, {99, 0}, {99, 0}}},
    {"QuarterHeightTruncates",
     {0, 0, 100, 23},
     0,
     SortMark::Ascending,
     {5, 0, 80, 23},
     true,
     {{90, 5}, {95, 17}, {83, 17}},
     {{84, 17}, {90, 4}}},
    {"HeightSevenGivesOne",
     {0, 0, 100, 7},
     0,
     SortMark::Descending,
     {1, 0, 96, 7},
     true,
     {{98, 1}, {97, 6}},
     {{96, 6}, {96, 1}, {98, 1}}},
};

class HeaderGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(HeaderGeometryTest, PlacesTextAndTriangle) {
    const GeometryCase& c = GetParam();
    const HeaderItemLayout layout = LayOutHeaderItem(c.item, c.state, c.mark);
    EXPECT_EQ(layout.textRect, c.textRect);
    EXPECT_EQ(layout.drawsText, c.drawsText);
    EXPECT_EQ(layout.lightStroke, c.light);
    EXPECT_EQ(layout.shadowStroke, c.shadow);
}

// The names become part of the test names, so they must be unique in the table and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Items, HeaderGeometryTest, testing::ValuesIn(kGeometryCases),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

struct PixelsCase {
    const char* name;
    Points stroke;
    Points pixels;
};

// A line gives one pixel per step along its longer axis, with the other coordinate rounded and
// halves going away from zero: from (0, 0) to (4, -2), y runs 0, -0.5, -1, -1.5 and gives 0, -1,
// -1, -2. End points are left out, so the corner (2, 0) comes from the second line alone.
const PixelsCase kPixelsCases[] = {
    {"NoLine", {{3, 4}}, {}},
    {"ZeroLength", {{3, 4}, {3, 4}}, {}},
    {"EndPointLeftOut", {{0, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
    {"LeftwardsAndUpwards", {{5, 5}, {5, 2}, {3, 2}}, {{5, 5}, {5, 4}, {5, 3}, {5, 2}, {4, 2}}},
    {"Diagonal", {{0, 0}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}}},
    {"InnerCornerPaintedOnce", {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
    {"SteepSideOfTheExample",
     {{90, 5}, {95, 14}},
     {{90, 5}, {91, 6}, {91, 7}, {92, 8}, {92, 9}, {93, 10}, {93, 11}, {94, 12}, {94, 13}}},
    {"ShallowRoundsHalvesAway", {{0, 0}, {4, -2}}, {{0, 0}, {1, -1}, {2, -1}, {3, -2}}},
};

class StrokePixelsTest : public testing::TestWithParam<PixelsCase> {};

TEST_P(StrokePixelsTest, PaintsEachLineWithoutItsEndPoint) {
    EXPECT_EQ(StrokePixels(GetParam().stroke), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokePixelsTest, testing::ValuesIn(kPixelsCases),
                         [](const testing::TestParamInfo<PixelsCase>& info) { return info.param.name; });

} // namespace

namespace {

// The width HeadingWidth gives is exactly what the sorted item's text rectangle needs, at any height.
TEST(HeadingWidth, GivesTheSortedItemATextRectangleOfTheTextsWidth) {
    // The width has to be the text's plus five offsets: 80 at height 20 needs 105, and the text
    // then runs from 5 to 85. Heights below 4 have an offset of 0.
    for (int height = 0; height <= 40; ++height) {
        for (const int textWidth : {1, 17, 80}) {
            const int width = HeadingWidth(textWidth, height);
            const HeaderItemLayout fits = LayOutHeaderItem({0, 0, width, height}, 0, SortMark::Descending);
            EXPECT_EQ(fits.textRect.right - fits.textRect.left, textWidth) << "height " << height;
            // One pixel less must be too narrow, so the width is also the smallest that fits. Both
            // directions reserve the same room, so the change of mark does not matter.
            const HeaderItemLayout narrower =
                LayOutHeaderItem({0, 0, width - 1, height}, 0, SortMark::Ascending);
            EXPECT_LT(narrower.textRect.right - narrower.textRect.left, textWidth) << "height " << height;
        }
    }
}

} // namespace
