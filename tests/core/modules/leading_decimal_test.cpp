/*
 * Runs ParseLeadingDecimal over a table of texts and the numbers they must give. Leading white
 * space and one sign may precede the digits, reading stops at the first other character, and a
 * text without a number gives 0.
 */
#include "core/modules/leading_decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct LeadingDecimalCase {
    const char* name;
    std::string text;
    long expected;
};

// Largest and Smallest are the exact limits of a 64-bit long; twenty nines go beyond them and must
// clamp, not wrap.
const LeadingDecimalCase kLeadingDecimalCases[] = {
    {"Digits", "90", 90},
    {"Empty", "", 0},
    {"NoDigits", "px", 0},
    {"TailIgnored", "114px", 114},
    {"LeadingWhiteSpace", " \t\n\v\f\r7", 7},
    {"Plus", "+4", 4},
    {"Minus", "-3", -3},
    {"TwoSigns", "+-1", 0},
    {"SpaceAfterSign", "- 1", 0},
    {"LeadingZeros", "0007", 7},
    {"Largest", "9223372036854775807", LONG_MAX},
    {"AboveLargest", "99999999999999999999", LONG_MAX},
    {"Smallest", "-9223372036854775808", LONG_MIN},
    {"BelowSmallest", "-99999999999999999999", LONG_MIN},
};

class LeadingDecimalTest : public testing::TestWithParam<LeadingDecimalCase> {};

TEST_P(LeadingDecimalTest, ReadsLikeAtol) {
    EXPECT_EQ(ParseLeadingDecimal(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingDecimalTest, testing::ValuesIn(kLeadingDecimalCases),
                         [](const testing::TestParamInfo<LeadingDecimalCase>& info) {
                             return info.param.name;
                         });

TEST(LeadingDecimal, ReadsNoFurtherThanTheView) {
    const std::string text = "12345";
    // The buffer goes on with 345 behind the view, so reading up to the terminating null would
    // give 12345.
    EXPECT_EQ(ParseLeadingDecimal(std::string_view(text).substr(0, 2)), 12);
}

} // namespace
