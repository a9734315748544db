/*
 * Checks the conversions between text and the simulator's IPv4 and MAC addresses in both
 * directions. Tables of named cases drive the two parsers, where an empty optional as the expected
 * value means that the text must be refused. Two plain tests check the writers against fixed
 * texts.
 */
#include "tools/vorn-sim/address_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

namespace vornsim {
namespace {

struct AddressCase {
    std::string name;
    // GoogleTest finds this by argument-dependent lookup and prints the name for a failed case
    // instead of the raw bytes of the row.
    friend void PrintTo(const AddressCase& row, std::ostream* out) { *out << row.name; }
    std::string text;
    std::optional<std::uint32_t> address;
};

class ParseAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(ParseAddressTest, ReadsExactlyOneDottedQuad) {
    // Compares optionals, so one line covers both outcomes: the exact value for a good text and no
    // value for a bad one.
    EXPECT_EQ(ParseAddress(GetParam().text), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseAddressTest,
                         testing::ValuesIn(std::vector<AddressCase>{
                             {"Plain", "192.168.0.20", 0xC0A80014},
                             {"AllZero", "0.0.0.0", 0},
                             {"AllOnes", "255.255.255.255", 0xFFFFFFFF},
                             {"LeadingZeros", "010.001.000.009", 0x0A010009},
                             {"OctetAbove255", "256.1.1.1", std::nullopt},
                             {"FourDigits", "1000.1.1.1", std::nullopt},
                             {"ThreeOctets", "1.2.3", std::nullopt},
                             {"FiveOctets", "1.2.3.4.5", std::nullopt},
                             {"TrailingDot", "1.2.3.4.", std::nullopt},
                             {"EmptyOctet", "1..3.4", std::nullopt},
                             {"Blank", " 1.2.3.4", std::nullopt},
                             {"TrailingText", "1.2.3.4x", std::nullopt},
                             {"Sign", "+1.2.3.4", std::nullopt},
                             {"Empty", "", std::nullopt},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST(AddressTextTest, WritesTheMostSignificantOctetFirstWithoutLeadingZeros) {
    EXPECT_EQ(AddressText(0xC0A80014), "192.168.0.20");
    EXPECT_EQ(AddressText(0), "0.0.0.0");
    EXPECT_EQ(AddressText(0xFFFFFFFF), "255.255.255.255");
}

struct MacCase {
    std::string name;
    friend void PrintTo(const MacCase& row, std::ostream* out) { *out << row.name; }
    std::string text;
    std::optional<MacAddress> mac;
};

class ParseMacTest : public testing::TestWithParam<MacCase> {};

TEST_P(ParseMacTest, ReadsSixHexadecimalPairs) {
    EXPECT_EQ(ParseMac(GetParam().text), GetParam().mac);
}

// SingleDigit has the same 17 characters as a good address but its dashes are shifted, so a check
// of the length alone would not refuse it. Both letter cases are read, but only dashes separate
// the pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseMacTest,
    testing::ValuesIn(std::vector<MacCase>{
        {"UpperCase", "00-30-11-02-A0-5F", MacAddress{0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F}},
        {"LowerCase", "00-30-11-02-a0-5f", MacAddress{0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F}},
        {"AllOnes", "FF-FF-FF-FF-FF-FF", MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"Colons", "00:30:11:02:A0:5F", std::nullopt},
        {"FivePairs", "00-30-11-02-A0", std::nullopt},
        {"SevenPairs", "00-30-11-02-A0-5F-01", std::nullopt},
        {"SingleDigit", "0-30-11-02-A0-5F0", std::nullopt},
        {"NotHex", "00-30-11-02-G0-5F", std::nullopt},
        {"Empty", "", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

// The byte 0x0a must come out as 0A, with its leading zero and in upper case.
TEST(MacTextTest, WritesUpperCasePairsJoinedByDashes) {
    EXPECT_EQ(MacText({0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F}), "00-30-11-02-A0-5F");
    EXPECT_EQ(MacText({0x0a, 0xbc, 0xde, 0xf0, 0x01, 0x02}), "0A-BC-DE-F0-01-02");
}

} // namespace
} // namespace vornsim
