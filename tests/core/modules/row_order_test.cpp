#include "core/modules/row_order.h"

#include "core/modules/cell_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr SortDirection kAscending = SortDirection::Ascending;
constexpr SortDirection kDescending = SortDirection::Descending;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

RowTexts RowWith(int column, std::string text) {
    RowTexts texts(kCellTextCount, "x");
    texts[static_cast<std::size_t>(column)] = std::move(text);
    return texts;
}

struct CompareRowsCase {
    const char* name;
    int column;
    SortDirection direction;
    std::string t1;
    std::string t2;
    int expected; // sign
};

const CompareRowsCase kCompareRowsCases[] = {
    {"AddressOrderNotTextOrder", 0, kAscending, "9.1.1.1", "10.0.0.1", -1},
    {"AddressOrderLastComponent", 0, kAscending, "10.0.0.2", "10.0.0.10", -1},
    {"AddressOrderDescending", 0, kDescending, "9.1.1.1", "10.0.0.1", 1},
    {"AddressEqual", 1, kAscending, "255.255.255.0", "255.255.255.0", 0},
    {"AddressBeforeNotAvailable", 2, kAscending, "192.168.0.1", "N/A", -1},
    {"NotAvailableAfterAddress", 2, kAscending, "N/A", "192.168.0.1", 1},
    {"NotAvailableFirstDescending", 0, kDescending, "N/A", "192.168.0.1", -1},
    {"AddressLastDescending", 0, kDescending, "192.168.0.1", "N/A", 1},
    {"VersionByMinor", 4, kAscending, "1.09.3", "1.10.0", -1},
    {"VersionBuildByNumber", 4, kAscending, "2.65.614", "2.65.7", 1},
    {"VersionMajorByNumber", 4, kAscending, "10.00.1", "2.05.3", 1},
    {"VersionBeforeNotAvailable", 4, kAscending, "1.00.0", "N/A", -1},
    {"VersionDescending", 4, kDescending, "1.09.3", "1.10.0", 1},
    {"DhcpText", 3, kAscending, "Off", "On", -1},
    {"NotAvailableBeforeOff", 3, kAscending, "N/A", "Off", -1},
    {"MacText", 6, kAscending, "00-30-11-AA-BB-0C", "00-30-11-AA-BB-0D", -1},
    {"MacTextDescending", 6, kDescending, "00-30-11-AA-BB-0C", "00-30-11-AA-BB-0D", 1},
    {"EqualTexts", 5, kAscending, "PROFIBUS DP", "PROFIBUS DP", 0},
    {"CaseCounts", 5, kAscending, "abc", "ABC", 1},
    {"TypeThatLooksLikeAnAddress", 5, kAscending, "1.2.3.4", "0abc", -1},
};

class CompareRowsTest : public testing::TestWithParam<CompareRowsCase> {};

TEST_P(CompareRowsTest, OrdersBySortedColumn) {
    const CompareRowsCase& c = GetParam();
    const SortState sort{c.column, c.direction};
    EXPECT_EQ(Sign(CompareRows(RowWith(c.column, c.t1), RowWith(c.column, c.t2), sort)), c.expected);
    EXPECT_EQ(Sign(CompareRows(RowWith(c.column, c.t2), RowWith(c.column, c.t1), sort)), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CompareRowsTest, testing::ValuesIn(kCompareRowsCases),
                         [](const testing::TestParamInfo<CompareRowsCase>& info) { return info.param.name; });

TEST(CompareRows, ReadsOnlyTheSortedColumn) {
    const RowTexts row1 = {"10.0.0.1", "zzz"};
    const RowTexts row2 = {"9.1.1.1", "aaa"};
    EXPECT_GT(CompareRows(row1, row2, {0, kAscending}), 0);
    EXPECT_GT(CompareRows(row1, row2, {1, kAscending}), 0);
    EXPECT_LT(CompareRows(row1, row2, {1, kDescending}), 0);
}

TEST(CompareRows, ColumnWithoutTextsComparesEqual) {
    const RowTexts row1 = {"10.0.0.1"};
    const RowTexts row2 = {"9.1.1.1"};
    EXPECT_EQ(CompareRows(row1, row2, {3, kAscending}), 0);
    EXPECT_EQ(CompareRows(row1, row2, {-1, kAscending}), 0);
}

struct ClickCase {
    const char* name;
    SortState before;
    int clicked;
    SortState after;
};

const ClickCase kClickCases[] = {
    {"SortedColumnFlipsToDescending", {0, kAscending}, 0, {0, kDescending}},
    {"SortedColumnFlipsBack", {0, kDescending}, 0, {0, kAscending}},
    {"OtherColumnStartsAscending", {0, kAscending}, 3, {3, kAscending}},
    {"OtherColumnAscendingAfterDescending", {6, kDescending}, 0, {0, kAscending}},
    {"MacFlips", {6, kAscending}, 6, {6, kDescending}},
};

class ClickRuleTest : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickRuleTest, GivesTheNextSortState) {
    const SortState after = SortStateAfterClick(GetParam().before, GetParam().clicked);
    EXPECT_EQ(after.column, GetParam().after.column);
    EXPECT_EQ(after.direction, GetParam().after.direction);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickRuleTest, testing::ValuesIn(kClickCases),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// Texts of every kind a column can hold, including module texts that look like addresses.
const std::vector<std::string> kMixedTexts = {"9.1.1.1",
                                              "10.0.0.1",
                                              "10.0.0.2",
                                              "10.0.0.10",
                                              "192.168.0.10",
                                              "0.0.0.0",
                                              "255.255.255.255",
                                              "N/A",
                                              "N/A",
                                              "Off",
                                              "On",
                                              "1.09.3",
                                              "1.10.0",
                                              "2.05.300",
                                              "2.05.40",
                                              "1.2.3.4",
                                              "0abc",
                                              "5x",
                                              "300.0.0.0",
                                              "1.300.0.0",
                                              "...",
                                              "",
                                              "PROFIBUS",
                                              "profibus",
                                              "00-30-11-AA-BB-0C",
                                              "FF-FF-FF-FF-FF-FF"};

std::vector<RowTexts> RandomRows(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<std::size_t> pick(0, kMixedTexts.size() - 1);
    std::vector<RowTexts> rows;
    for (std::size_t i = 0; i < count; ++i) {
        RowTexts texts;
        for (int column = 0; column < kCellTextCount; ++column) {
            texts.push_back(kMixedTexts[pick(random)]);
        }
        // The last text tells rows apart, so that a wrong order among equal rows shows.
        texts.push_back(std::to_string(i));
        rows.push_back(std::move(texts));
    }
    return rows;
}

void StableSort(std::vector<RowTexts>& rows, const SortState& sort) {
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const RowTexts& a, const RowTexts& b) { return CompareRows(a, b, sort) < 0; });
}

TEST(CompareRows, IsAStrictWeakOrderOverMixedTexts) {
    for (const SortDirection direction : {kAscending, kDescending}) {
        const SortState sort{0, direction};
        for (const std::string& a : kMixedTexts) {
            EXPECT_EQ(CompareRows({a}, {a}, sort), 0) << a;
            for (const std::string& b : kMixedTexts) {
                EXPECT_EQ(Sign(CompareRows({a}, {b}, sort)), -Sign(CompareRows({b}, {a}, sort)))
                    << a << " " << b;
                for (const std::string& c : kMixedTexts) {
                    if (CompareRows({a}, {b}, sort) <= 0 && CompareRows({b}, {c}, sort) <= 0) {
                        EXPECT_LE(CompareRows({a}, {c}, sort), 0) << a << " " << b << " " << c;
                    }
                }
            }
        }
    }
}

// Each new row goes where a stable sort of all rows, the new one appended last, would put it; a
// column click sorts the rows as they stand. Checked after every step.
TEST(RowInsertionIndex, GivesTheOrderOfAFullStableSort) {
    std::mt19937 random(20240611);
    const SortState sorts[] = {{0, kAscending}, {0, kDescending}, {3, kAscending}, {4, kDescending},
                               {5, kAscending}, {5, kDescending}, {6, kDescending}};
    std::vector<RowTexts> inserted;
    std::vector<RowTexts> sorted;
    for (const SortState& sort : sorts) {
        StableSort(inserted, sort);
        StableSort(sorted, sort);
        ASSERT_EQ(inserted, sorted);
        for (RowTexts& row : RandomRows(random, 150)) {
            const auto textsAt = [&](std::size_t i) -> const RowTexts& { return inserted[i]; };
            const std::size_t index = RowInsertionIndex(inserted.size(), textsAt, row, sort);
            inserted.insert(inserted.begin() + static_cast<std::ptrdiff_t>(index), row);
            sorted.push_back(std::move(row));
            StableSort(sorted, sort);
            ASSERT_EQ(inserted, sorted) << "column " << sort.column << " after " << sorted.size() << " rows";
        }
    }
}

TEST(RowInsertionIndex, PutsEqualRowsAfterTheirPeers) {
    const std::vector<RowTexts> rows = {{"1.1.1.1", "a"}, {"2.2.2.2", "b"}, {"2.2.2.2", "c"}, {"N/A", "d"}};
    const auto textsAt = [&](std::size_t i) -> const RowTexts& { return rows[i]; };
    EXPECT_EQ(RowInsertionIndex(rows.size(), textsAt, {"2.2.2.2", "e"}, {0, kAscending}), 3u);
    EXPECT_EQ(RowInsertionIndex(rows.size(), textsAt, {"N/A", "e"}, {0, kAscending}), 4u);
    EXPECT_EQ(RowInsertionIndex(rows.size(), textsAt, {"0.0.0.0", "e"}, {0, kAscending}), 0u);
    EXPECT_EQ(RowInsertionIndex(0, textsAt, {"0.0.0.0", "e"}, {0, kAscending}), 0u);
}

} // namespace
