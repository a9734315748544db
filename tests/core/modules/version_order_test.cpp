/*
 * Checks CompareVersionTexts, which orders texts by three numbers and puts a text that is not
 * three numbers after every version. A table of pairs is compared in both directions. Then a mixed
 * list is sorted from each of its distinct orderings, to show that the comparison can serve as a
 * sort's predicate.
 */
#include "core/modules/version_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct VersionOrderCase {
    const char* name;
    const char* a;
    const char* b;
    // Exactly -1, 0 or 1, since the test compares for equality and not just for the sign.
    int expected;
};

const VersionOrderCase kVersionOrderCases[] = {
    {"BuildByNumber", "2.65.7", "2.65.614", -1},
    {"MajorByNumber", "2.05.3", "10.00.1", -1},
    {"MinorByNumber", "1.09.3", "1.10.0", -1},
    {"MinorWithoutLeadingZero", "1.9.3", "1.09.3", 0},
    {"MinorOfThreeDigits", "1.99.0", "1.100.0", -1},
    {"Equal", "2.05.300", "2.05.300", 0},
    {"LaterIsGreater", "3.00.0", "2.99.65535", 1},
    {"VersionBeforeNotAvailable", "0.00.0", "N/A", -1},
    {"NotAvailableAfterVersion", "N/A", "9.99.9", 1},
    {"TwoNonVersionsEqual", "N/A", "", 0},
    {"TwoNumbersIsNoVersion", "1.2", "0.0.0", 1},
    {"FourNumbersIsNoVersion", "1.2.3.4", "9.9.9", 1},
    {"EmptyPartIsNoVersion", "1..3", "9.9.9", 1},
    {"TrailingTextIsNoVersion", "1.2.3a", "9.9.9", 1},
    {"SignIsNoVersion", "-1.2.3", "9.9.9", 1},
    {"HugeNumbersStillOrder", "1.2.99999999999999999999", "1.3.0", -1},
};

class VersionOrderTest : public testing::TestWithParam<VersionOrderCase> {};

TEST_P(VersionOrderTest, ComparesByTheThreeNumbers) {
    const VersionOrderCase& c = GetParam();
    EXPECT_EQ(CompareVersionTexts(c.a, c.b), c.expected);
    // Swapped arguments must give the negated result, so a row that expects -1 also covers 1.
    EXPECT_EQ(CompareVersionTexts(c.b, c.a), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionOrderTest, testing::ValuesIn(kVersionOrderCases),
                         [](const testing::TestParamInfo<VersionOrderCase>& info) {
                             return info.param.name;
                         });

// A sort needs a strict weak order: every ordering of a mixed set sorts to the same sequence.
TEST(VersionOrder, SortsAMixedSetTheSameWayFromAnyStart) {
    std::vector<std::string> texts{"10.00.1", "N/A", "2.65.614", "2.05.3", "2.65.7", "x", "2.65.7", "0.00.0"};
    const std::vector<std::string> expected{"0.00.0", "2.05.3", "2.65.7", "2.65.7", "2.65.614", "10.00.1"};
    // next_permutation reaches all orderings only from the sorted one. Eight texts with "2.65.7"
    // twice give 8!/2 = 20160 rounds.
    std::sort(texts.begin(), texts.end());
    do {
        std::vector<std::string> sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return CompareVersionTexts(a, b) < 0;
        });
        // "N/A" and "x" compare equal, so the stable sort leaves them in their starting order,
        // which varies; only the six versions are compared.
        ASSERT_EQ(std::vector<std::string>(sorted.begin(), sorted.begin() + 6), expected);
    } while (std::next_permutation(texts.begin(), texts.end()));
}

} // namespace
