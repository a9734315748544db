/*
 * Checks the arithmetic that turns dialog units into pixels, from the bottom up. MulDiv
 * multiplies, divides and rounds; the average character width is a rounded mean; rectangles and
 * single axes are scaled by a font's base units, a quarter of the width per horizontal unit and an
 * eighth of the height per vertical one. The tables hold the rounding edges, where truncation or a
 * wrong order of steps would show.
 */
#include "app/resources/dialog_units.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

namespace {

struct MulDivCase {
    std::string name;
    int number = 0;
    int numerator = 0;
    int denominator = 0;
    int expected = 0;
};

void PrintTo(const MulDivCase& c, std::ostream* os) {
    *os << c.name;
}

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsLikeWindows) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

// Halves round away from zero: 3 / 2 = 1.5 gives 2 and -1.5 gives -2. INT_MAX * 4 / 4 must come
// back whole, so the product needs more than an int, while INT_MAX * 4 / 2 does not fit the result
// and gives -1, as a zero denominator does. -1 is also a proper result, as for -5 / 4, so it does
// not prove a failure.
INSTANTIATE_TEST_SUITE_P(Table, MulDivTest,
                         testing::ValuesIn(std::vector<MulDivCase>{
                             {"Exact", 12, 6, 4, 18},
                             {"BelowHalfRoundsDown", 5, 1, 4, 1},
                             {"HalfRoundsUp", 3, 1, 2, 2},
                             {"AboveHalfRoundsUp", 7, 1, 4, 2},
                             {"NegativeHalfRoundsAwayFromZero", -3, 1, 2, -2},
                             {"NegativeBelowHalf", -5, 1, 4, -1},
                             {"NegativeDenominator", 3, 1, -2, -2},
                             {"BothNegative", -3, 1, -2, 2},
                             {"ZeroNumber", 0, 7, 3, 0},
                             {"ZeroDenominator", 5, 5, 0, -1},
                             {"ProductBeyondInt", INT_MAX, 4, 4, INT_MAX},
                             {"ResultBeyondInt", INT_MAX, 4, 2, -1},
                             {"ResultBelowInt", INT_MIN, 4, 2, -1},
                         }),
                         [](const auto& info) { return info.param.name; });

struct AverageCase {
    std::string name;
    int sampleWidth = 0;
    int expected = 0;
};

void PrintTo(const AverageCase& c, std::ostream* os) {
    *os << c.name;
}

class AverageCharWidthTest : public testing::TestWithParam<AverageCase> {};

TEST_P(AverageCharWidthTest, RoundsTheMeanOfFiftyTwoLetters) {
    EXPECT_EQ(AverageCharWidth(GetParam().sampleWidth), GetParam().expected);
}

// The width is that of all 52 letters together: 338 / 52 = 6.5 rounds up to 7, 337 / 52 is just
// under 6.5 and gives 6, and 311 / 52 is just under 6 and rounds up to it.
INSTANTIATE_TEST_SUITE_P(Table, AverageCharWidthTest,
                         testing::ValuesIn(std::vector<AverageCase>{
                             {"Empty", 0, 0},
                             {"Exact", 312, 6},
                             {"JustBelowHalf", 337, 6},
                             {"Half", 338, 7},
                             {"JustBelowWhole", 311, 6},
                         }),
                         [](const auto& info) { return info.param.name; });

struct RectCase {
    std::string name;
    DialogBaseUnits base;
    DialogUnitRect units;
    PixelRect expected;
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogUnitsToPixelsTest : public testing::TestWithParam<RectCase> {};

// The four values are compared one by one, so a failure names the one that is wrong.
TEST_P(DialogUnitsToPixelsTest, ConvertsEachValueOnItsOwn) {
    const RectCase& c = GetParam();
    const PixelRect pixels = DialogUnitsToPixels(c.units, c.base);
    EXPECT_EQ(pixels.x, c.expected.x);
    EXPECT_EQ(pixels.y, c.expected.y);
    EXPECT_EQ(pixels.width, c.expected.width);
    EXPECT_EQ(pixels.height, c.expected.height);
}

// Base units of zero, as without a font, give an empty rectangle at the origin and not an error.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogUnitsToPixelsTest,
    testing::ValuesIn(std::vector<RectCase>{
        // 299 * 6 / 4 = 448.5, 166 * 13 / 8 = 269.75, 14 * 13 / 8 = 22.75
        {"ClassicBaseUnits", {6, 13}, {299, 166, 50, 14}, {449, 270, 75, 23}},
        // 11 * 7 / 4 = 19.25, 12 * 16 / 8 = 24, 20 * 7 / 4 = 35
        {"LargerFont", {7, 16}, {11, 12, 20, 20}, {19, 24, 35, 40}},
        // The extent is rounded by itself, not as the difference of two rounded edges (3 - 2).
        {"ExtentNotFromEdges", {6, 13}, {1, 1, 1, 1}, {2, 2, 2, 2}},
        {"Zero", {6, 13}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"NoFont", {0, 0}, {10, 10, 10, 10}, {0, 0, 0, 0}},
    }),
    [](const auto& info) { return info.param.name; });

// Width and height differ so that a mix-up shows: 8 * 5 / 4 = 10 and 8 * 11 / 8 = 11, while
// swapped base units would give 22 and 5.
TEST(DialogUnitsTest, SingleAxesUseTheirOwnBaseUnit) {
    const DialogBaseUnits base{5, 11};
    EXPECT_EQ(HorizontalUnitsToPixels(8, base), 10);
    EXPECT_EQ(VerticalUnitsToPixels(8, base), 11);
}

} // namespace
