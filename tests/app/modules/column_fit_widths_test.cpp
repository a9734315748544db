/*
 * Checks how wide table columns must be to fit their texts. ColumnFitWidths starts from the
 * heading widths given to Reset, grows as Widen is fed the text widths of each row, and is then
 * asked through Needed or AfterDrag. LastColumnWidth is a separate calculation that keeps no state
 * between calls.
 */
#include "app/modules/column_fit_widths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kCeiling = 300;

class ColumnWidthsTest : public testing::Test {
protected:
    // Each test gets a fresh fixture, so every one starts from headings of 40, 60 and 20 whatever
    // the others widened.
    void SetUp() override { widths.Reset(std::vector<int>{40, 60, 20}); }

    ColumnFitWidths widths{kCeiling};
};

TEST_F(ColumnWidthsTest, HeadingsSetTheStart) {
    EXPECT_EQ(widths.Needed(0), 40);
    EXPECT_EQ(widths.Needed(1), 60);
    EXPECT_EQ(widths.Needed(2), 20);
}

// Widen returns true only if some column grew. The second row changes nothing: 80 is below 90, 60
// only equals 60, and 5 is below 20. In the third, 21 against 20 is enough.
TEST_F(ColumnWidthsTest, TheWidestTextOfEachColumnCounts) {
    EXPECT_TRUE(widths.Widen(std::vector<int>{90, 10, 20}));
    EXPECT_FALSE(widths.Widen(std::vector<int>{80, 60, 5}));
    EXPECT_TRUE(widths.Widen(std::vector<int>{10, 10, 21}));
    EXPECT_EQ(widths.Needed(0), 90);
    EXPECT_EQ(widths.Needed(1), 60);
    EXPECT_EQ(widths.Needed(2), 21);
}

TEST_F(ColumnWidthsTest, ATextBeyondTheCeilingStaysCut) {
    EXPECT_TRUE(widths.Widen(std::vector<int>{kCeiling + 500, 0, 0}));
    EXPECT_EQ(widths.Needed(0), kCeiling);
    // Nothing more is needed once the ceiling is reached, however long the next text.
    EXPECT_FALSE(widths.Widen(std::vector<int>{kCeiling + 900, 0, 0}));
}

TEST_F(ColumnWidthsTest, ResetForgetsTheRows) {
    ASSERT_TRUE(widths.Widen(std::vector<int>{90, 90, 90}));
    widths.Reset(std::vector<int>{40, 60, 20});
    EXPECT_EQ(widths.Needed(0), 40);
}

// A row with one width leaves the other columns alone, and the 999 for a fourth column is ignored.
// Asking for an index outside the three columns gives 0.
TEST_F(ColumnWidthsTest, ShortOrLongRowsTouchOnlyKnownColumns) {
    EXPECT_TRUE(widths.Widen(std::vector<int>{50}));
    EXPECT_FALSE(widths.Widen(std::vector<int>{1, 1, 1, 999}));
    EXPECT_EQ(widths.Needed(0), 50);
    EXPECT_EQ(widths.Needed(3), 0);
    EXPECT_EQ(widths.Needed(-1), 0);
}

struct DragCase {
    const char* name;
    int dragged;
    int kept;
};

class ColumnWidthsDragTest : public testing::TestWithParam<DragCase> {};

TEST_P(ColumnWidthsDragTest, KeepsAtLeastWhatTheColumnNeeds) {
    ColumnFitWidths widths(kCeiling);
    widths.Reset(std::vector<int>{40});
    // Raises the need from the heading's 40 to 100, so the drags are measured against the row's
    // text and not the heading.
    ASSERT_TRUE(widths.Widen(std::vector<int>{100}));
    EXPECT_EQ(widths.AfterDrag(0, GetParam().dragged), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Drags, ColumnWidthsDragTest,
                         testing::ValuesIn(std::vector<DragCase>{
                             {"Wider", 180, 180},
                             {"Exactly", 100, 100},
                             {"Narrower", 99, 100},
                             {"ToNothing", 0, 100},
                         }),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.name);
                         });

struct LastColumnCase {
    const char* name;
    int viewWidth;
    int othersWidth;
    int needed;
    int expected;
};

class LastColumnWidthTest : public testing::TestWithParam<LastColumnCase> {};

// The result is the larger of the view's remainder and the need: 800 - 500 leaves 300, while 550 -
// 500 leaves 50 and gives 120. A negative remainder, as in 300 - 500, also gives 120.
TEST_P(LastColumnWidthTest, TakesTheRestButNotLessThanItNeeds) {
    const LastColumnCase& c = GetParam();
    EXPECT_EQ(LastColumnWidth(c.viewWidth, c.othersWidth, c.needed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Views, LastColumnWidthTest,
                         testing::ValuesIn(std::vector<LastColumnCase>{
                             {"RoomLeft", 800, 500, 120, 300},
                             {"ExactlyEnough", 620, 500, 120, 120},
                             {"TooNarrow", 550, 500, 120, 120},
                             {"OthersWiderThanTheView", 300, 500, 120, 120},
                         }),
                         [](const testing::TestParamInfo<LastColumnCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
