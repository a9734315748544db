/*
 * Checks the module list's text filter in two parts: whether a row matches, and whether a changed
 * filter can only take rows away. For a match, RowFilterText turns a record into searchable text
 * and LowerCaseFilter prepares the typed text, and RowFilterMatches then compares the two. The
 * table of matching cases shares one constant record.
 */
#include "app/modules/row_filter.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Some keys, such as the gateway, are left unset; the NotAvailableText case needs that to find
// n/a.
const VORN_ModuleScanResponseType kRow = RecordBuilder()
                                             .Ip(Address(198, 18, 0, 27))
                                             .SubnetMask(Address(255, 255, 255, 0))
                                             .Dhcp(1)
                                             .Version(2, 5, 300)
                                             .Type("PROFINET IO")
                                             .Mac({0x02, 0x56, 0x53, 0x32, 0x0D, 0xDE})
                                             .HostName("plc-hall-3")
                                             .Build();

struct FilterCase {
    const char* name;
    // A std::string and not a char pointer, because one case has a NUL in the middle.
    std::string filter;
    bool matches;
};

class RowFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(RowFilterTest, KeepsRowsWithACellContainingTheText) {
    EXPECT_EQ(RowFilterMatches(RowFilterText(kRow), LowerCaseFilter(GetParam().filter)), GetParam().matches);
}

// WithANul gives its length, 6, since construction from a pointer alone would stop at the NUL. Its
// literal is split because \0255 would be read as the octal escape \025 followed by a 5.
INSTANTIATE_TEST_SUITE_P(Filters, RowFilterTest,
                         testing::ValuesIn(std::vector<FilterCase>{
                             {"Empty", "", true},
                             {"WholeCell", "198.18.0.27", true},
                             {"PartOfAnAddress", "0.2", true},
                             {"OtherCase", "profinet", true},
                             {"MacInLowerCase", "0d-de", true},
                             {"MacInUpperCase", "0D-DE", true},
                             {"ColumnNotShown", "HALL", true},
                             {"NotAvailableText", "n/a", true},
                             {"Absent", "PROFIBUS", false},
                             // Cells are searched one by one: the text never spans two of them.
                             {"AcrossTwoCells", "27255", false},
                             {"AcrossTwoCellsWithSpace", "IO 02", false},
                             {"LongerThanAnyCell", "198.18.0.27.1", false},
                             {"WithANul",
                              std::string("27\0"
                                          "255",
                                          6),
                              false},
                         }),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RowFilter, NonAsciiBytesMatchOnlyAsTheyAre) {
    // The type holds the two UTF-8 bytes of a sharp s. Case is ignored for the ASCII letters
    // around them, but these bytes must be the same on both sides, so ss does not match. The
    // literal breaks before the e, which \x9f would otherwise take in as a hex digit.
    const VORN_ModuleScanResponseType row = RecordBuilder()
                                                .Type("Stra\xc3\x9f"
                                                      "e")
                                                .Build();
    EXPECT_TRUE(RowFilterMatches(RowFilterText(row), LowerCaseFilter("STRA\xc3\x9f")));
    EXPECT_FALSE(RowFilterMatches(RowFilterText(row), LowerCaseFilter("strasse")));
}

struct NarrowCase {
    const char* name;
    std::string before;
    std::string after;
    bool narrows;
};

class FilterNarrowsTest : public testing::TestWithParam<NarrowCase> {};

// A cell that contains the longer text also contains the shorter one inside it, so a row hidden by
// rof stays hidden by prof. Going from prof to pro can bring rows back, so it must not count as
// narrowing.
TEST_P(FilterNarrowsTest, OnlyAFilterThatContainsTheOneBefore) {
    EXPECT_EQ(FilterNarrows(GetParam().before, GetParam().after), GetParam().narrows);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterNarrowsTest,
                         testing::ValuesIn(std::vector<NarrowCase>{
                             {"FromNothing", "", "p", true},
                             {"LetterAdded", "pro", "prof", true},
                             {"LetterAddedInFront", "rof", "prof", true},
                             {"Same", "prof", "prof", true},
                             {"LetterRemoved", "prof", "pro", false},
                             {"Replaced", "prof", "prov", false},
                             {"Emptied", "prof", "", false},
                         }),
                         [](const testing::TestParamInfo<NarrowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
