/*
 * Checks the conversion of MAC addresses to text and back. FormatMacText writes one fixed form,
 * six upper-case pairs joined by hyphens, while ParseMacText also takes looser forms and gives no
 * value unless it reads six numbers with hyphens between them.
 */
#include "core/modules/mac_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(MacAddress, FormatsUpperCaseTwoDigitNumbers) {
    EXPECT_EQ(FormatMacText({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}), "00-30-11-AA-BB-0C");
    EXPECT_EQ(FormatMacText({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "FF-FF-FF-FF-FF-FF");
    // Empty braces give six zero bytes, which are still written out as numbers.
    EXPECT_EQ(FormatMacText({}), "00-00-00-00-00-00");
}

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<MacAddress> expected;
};

// White space may stand before a number but not before a hyphen. Numbers keep their low eight
// bits: 1FF gives FF, and -1 gives FF too. Reading stops after seventeen characters, so in
// 100-30-11-AA-BB-0C the first number 100 gives 00 and the last is cut to 0.
const ParseCase kParseCases[] = {
    {"Formatted", "00-30-11-AA-BB-0C", MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}},
    {"AllOnes", "FF-FF-FF-FF-FF-FF", MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"LowerCase", "0a-0b-0c-0d-0e-0f", MacAddress{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}},
    {"OneDigitNumbers", "0-1-2-3-4-5", MacAddress{0, 1, 2, 3, 4, 5}},
    {"NotAvailable", "N/A", std::nullopt},
    {"Empty", "", std::nullopt},
    {"FiveNumbers", "00-30-11-AA-BB", std::nullopt},
    {"SixthMissing", "00-30-11-AA-BB-", std::nullopt},
    {"ColonSeparated", "00:30:11:AA:BB:0C", std::nullopt},
    {"SpaceBeforeSeparator", "00 -30-11-AA-BB-0C", std::nullopt},
    {"SpaceBeforeNumber", "0-1- 2-3-4-5", MacAddress{0, 1, 2, 3, 4, 5}},
    {"HexPrefix", "0x1-0X2-3-4-5-6", MacAddress{1, 2, 3, 4, 5, 6}},
    {"NegativeNumber", "-1-2-3-4-5-6", MacAddress{0xFF, 2, 3, 4, 5, 6}},
    {"OnlySeventeenCharactersRead", "00-30-11-AA-BB-0C7", MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}},
    {"SixthCutOffAtSeventeen", "100-30-11-AA-BB-0C", MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x00}},
    {"LowEightBitsKept", "1FF-2-3-4-5-6", MacAddress{0xFF, 2, 3, 4, 5, 6}},
};

class ParseMacTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseMacTextTest, ReadsSixHexNumbers) {
    EXPECT_EQ(ParseMacText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseMacTextTest, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

} // namespace
