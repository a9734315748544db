/*
 * Runs ParseMacArgument over a table of texts and compares the optional it returns with the one in
 * the row, so a refused text is an empty optional and not some special address. Accepted are six
 * hex numbers of two digits joined by hyphens, in upper, lower or mixed case.
 */
#include "core/plan/mac_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct MacCase {
    const char* name;
    std::string text;
    std::optional<MacAddress> expected;
};

class MacArgumentTest : public testing::TestWithParam<MacCase> {};

TEST_P(MacArgumentTest, ReadsTheListsFormInEitherCase) {
    EXPECT_EQ(ParseMacArgument(GetParam().text), GetParam().expected);
}

// The three rows that differ only in letter case must all give these six bytes.
constexpr MacAddress kMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};

// "- C" and "-+C" keep the last group two characters long, so a length check alone would let them
// through; each character has to be a hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, MacArgumentTest,
                         testing::ValuesIn(std::vector<MacCase>{
                             {"UpperCase", "00-30-11-AA-BB-CC", kMac},
                             {"LowerCase", "00-30-11-aa-bb-cc", kMac},
                             {"MixedCase", "00-30-11-aA-Bb-cC", kMac},
                             {"AllOnes", "FF-FF-FF-FF-FF-FF", MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                             {"SingleDigit", "0-30-11-AA-BB-CC", std::nullopt},
                             {"Colons", "00:30:11:AA:BB:CC", std::nullopt},
                             {"FiveNumbers", "00-30-11-AA-BB", std::nullopt},
                             {"SevenNumbers", "00-30-11-AA-BB-CC-DD", std::nullopt},
                             {"ThreeDigits", "00-30-11-AA-BB-CCC", std::nullopt},
                             {"Blank", "00-30-11-AA-BB- C", std::nullopt},
                             {"LeadingBlank", " 00-30-11-AA-BB-CC", std::nullopt},
                             {"TrailingBlank", "00-30-11-AA-BB-CC ", std::nullopt},
                             {"Sign", "00-30-11-AA-BB-+C", std::nullopt},
                             {"NotHex", "00-30-11-AA-BB-CG", std::nullopt},
                             {"NotAvailable", "N/A", std::nullopt},
                             {"Empty", "", std::nullopt},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
