/*
 * Tests the parser of layout strings such as "IP,90;SN,90" and the function that builds the full
 * column set of the list from one. The parser tests fix what malformed entries give, since the
 * parser reports no error. The column set tests check that the layout's columns come first and the
 * optional ones follow with width 0.
 */
#include "core/modules/column_layout.h"

#include "core/modules/column_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

// Lets a failed comparison print entries as {IP,90}. GoogleTest finds it by argument-dependent
// lookup, so it must stay outside the unnamed namespace.
void PrintTo(const ColumnLayoutEntry& entry, std::ostream* out) {
    *out << '{' << entry.heading << ',' << entry.width << '}';
}

namespace {

struct ColumnLayoutCase {
    const char* name;
    std::string layout;
    std::vector<ColumnLayoutEntry> expected;
};

// A heading runs to the next comma and a width to the next semicolon. In "A,10;;B,5" the second
// semicolon therefore starts the next heading, giving ";B", and in "A,10;B" the B is dropped for
// want of a comma. A width is read as a leading number: " 12px" gives 12, no digits give 0, and a
// value beyond int is held at INT_MAX or INT_MIN.
const ColumnLayoutCase kColumnLayoutCases[] = {
    {"ModuleList",
     "IP,90;SN,90;GW,90;DHCP,50;Version,50;Type,114;MAC,115",
     {{"IP", 90}, {"SN", 90}, {"GW", 90}, {"DHCP", 50}, {"Version", 50}, {"Type", 114}, {"MAC", 115}}},
    {"LastEntryWithoutComma", "A,10;B", {{"A", 10}}},
    {"EmptyWidth", "A,;B,20", {{"A", 0}, {"B", 20}}},
    {"TrailingSemicolon", "A,10;", {{"A", 10}}},
    {"Empty", "", {}},
    {"NoCommaAtAll", "A", {}},
    {"CommaLast", "A,", {{"A", 0}}},
    {"EmptyHeading", ",5", {{"", 5}}},
    {"HeadingRunsToTheComma", "A;B,10", {{"A;B", 10}}},
    {"EmptyEntryJoinsTheNextHeading", "A,10;;B,5", {{"A", 10}, {";B", 5}}},
    {"WidthWithSpaceSignAndTail", "A, 12px;B,-3;C,+4", {{"A", 12}, {"B", -3}, {"C", 4}}},
    {"WidthWithoutDigits", "A,x;B,7", {{"A", 0}, {"B", 7}}},
    {"SecondCommaBelongsToTheWidth", "A,10,20;B,5", {{"A", 10}, {"B", 5}}},
    {"WidthBeyondInt", "A,99999999999;B,-99999999999", {{"A", INT_MAX}, {"B", INT_MIN}}},
};

class ColumnLayoutTest : public testing::TestWithParam<ColumnLayoutCase> {};

TEST_P(ColumnLayoutTest, GivesTheColumnsToCreate) {
    EXPECT_EQ(ParseColumnLayout(GetParam().layout), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ColumnLayoutTest, testing::ValuesIn(kColumnLayoutCases),
                         [](const testing::TestParamInfo<ColumnLayoutCase>& info) {
                             return info.param.name;
                         });

// The further columns and the warnings column follow whatever the layout says, hidden.
std::vector<ColumnLayoutEntry> WithHiddenColumns(std::vector<ColumnLayoutEntry> shown) {
    // Counts in the list's own column numbers, not in positions within shown, so the same further
    // columns follow however many the layout names.
    for (int column = kCellTextCount; column < kListColumnCount; ++column) {
        shown.push_back({std::string(ListColumnAt(column).heading), 0});
    }
    shown.push_back({std::string(kWarningsHeading), 0});
    return shown;
}

TEST(ListColumnsOfLayoutTest, ShowsTheLayoutsColumnsThenHidesTheFurtherOnes) {
    const ListColumnSet set = ListColumnsOfLayout("A,10;B,20");
    EXPECT_EQ(set.columns, WithHiddenColumns({{"A", 10}, {"B", 20}}));
    EXPECT_EQ(set.shownCount, 2U);
    EXPECT_TRUE(set.whole);
    EXPECT_EQ(set.columns.size(), static_cast<std::size_t>(2 + kOptionalColumnCount));
}

// Eight entries are given: the first seven are kept, "Extra" is dropped, and whole turns false to
// tell the caller so.
TEST(ListColumnsOfLayoutTest, LeavesOutEntriesBeyondTheSeven) {
    const ListColumnSet set = ListColumnsOfLayout("A,1;B,2;C,3;D,4;E,5;F,6;G,7;Extra,8");
    EXPECT_FALSE(set.whole);
    EXPECT_EQ(set.shownCount, static_cast<std::size_t>(kCellTextCount));
    EXPECT_EQ(set.columns,
              WithHiddenColumns({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}}));
}

TEST(ListColumnsOfLayoutTest, AnEmptyLayoutShowsNoColumn) {
    const ListColumnSet set = ListColumnsOfLayout("");
    // Nothing was left out, so an empty layout still counts as whole.
    EXPECT_TRUE(set.whole);
    EXPECT_EQ(set.shownCount, 0U);
    EXPECT_EQ(set.columns, WithHiddenColumns({}));
}

} // namespace
