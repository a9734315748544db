#include "app/modules/row_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const RowTexts kRow{"198.18.0.27", "255.255.255.0",     "N/A",       "On", "2.05.300",
                    "PROFINET IO", "02-56-53-32-0D-DE", "plc-hall-3"};

struct FilterCase {
    const char* name;
    std::string filter;
    bool matches;
};

class RowFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(RowFilterTest, KeepsRowsWithACellContainingTheText) {
    EXPECT_EQ(RowMatchesFilter(kRow, GetParam().filter), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Filters, RowFilterTest,
                         testing::ValuesIn(std::vector<FilterCase>{
                             {"Empty", "", true},
                             {"WholeCell", "198.18.0.27", true},
                             {"PartOfAnAddress", "0.2", true},
                             {"OtherCase", "profinet", true},
                             {"MacInLowerCase", "0d-de", true},
                             {"ColumnNotShown", "HALL", true},
                             {"NotAvailableText", "n/a", true},
                             {"Absent", "PROFIBUS", false},
                             // Cells are searched one by one: the text never spans two of them.
                             {"AcrossTwoCells", "27255", false},
                             {"AcrossTwoCellsWithSpace", "IO 02", false},
                             {"LongerThanAnyCell", "198.18.0.27.1", false},
                         }),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RowFilter, NonAsciiBytesMatchOnlyAsTheyAre) {
    const RowTexts row{"Stra\xc3\x9f"
                       "e"};
    EXPECT_TRUE(RowMatchesFilter(row, "STRA\xc3\x9f"));
    EXPECT_FALSE(RowMatchesFilter(row, "strasse"));
}

TEST(RowFilter, ARowWithoutTextsMatchesOnlyTheEmptyFilter) {
    EXPECT_TRUE(RowMatchesFilter({}, ""));
    EXPECT_FALSE(RowMatchesFilter({}, "a"));
}

} // namespace
