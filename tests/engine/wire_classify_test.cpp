/*
 * Checks how the bytes of one datagram become text, how that text is sorted into a DatagramKind,
 * and how a MAC address is read from a password refusal. Every input passes through DatagramText
 * first, so the rows also cover what a NUL inside the bytes does. The classification and MAC
 * checks are table-driven: each row names itself, gives raw bytes and states the expected result.
 * The last three tests call for the text alone and pin down where it ends.
 */
#include "engine/wire_classify.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Returns a view into the caller's string, so that string must outlive the result. The size is
// passed along because the rows may contain NUL bytes.
std::string_view TextOf(const std::string& bytes) {
    return DatagramText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

struct KindCase {
    friend void PrintTo(const KindCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::string bytes;
    DatagramKind expected;
};

class ClassifyDatagramTest : public testing::TestWithParam<KindCase> {};

TEST_P(ClassifyDatagramTest, ComparesFixedPrefixes) {
    EXPECT_EQ(ClassifyDatagram(TextOf(GetParam().bytes)), GetParam().expected);
}

// Rows holding a NUL are built with an explicit length, since a plain literal would stop at the
// NUL. "module scanner" still counts as ModuleScan because only the start is compared, while
// "Module Sca" is too short and falls back to Answer.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClassifyDatagramTest,
    testing::ValuesIn(std::vector<KindCase>{
        {"Reconfigured", std::string("Reconfigured: 00-30-11-02-A0-5F\0", 32), DatagramKind::Reconfigured},
        {"ReconfiguredInSmallLetters", "reconfigured:", DatagramKind::Reconfigured},
        {"ReconfiguredWithoutColon", "Reconfigured 00-30-11-02-A0-5F", DatagramKind::Answer},
        {"InvalidPassword", "Invalid Password: 00-30-11-02-A0-5F", DatagramKind::InvalidPassword},
        {"InvalidPasswordWithoutBlank", "INVALID PASSWORD:00-30-11-02-A0-5F", DatagramKind::InvalidPassword},
        {"ModuleScan", std::string("Module Scan\0", 12), DatagramKind::ModuleScan},
        {"ModuleScanInCapitals", "MODULE SCAN", DatagramKind::ModuleScan},
        {"ModuleScanFollowedByMore", "module scanner", DatagramKind::ModuleScan},
        {"ModuleScanCutShort", "Module Sca", DatagramKind::Answer},
        {"PrefixAfterNulIsNotSeen", std::string("\0Module Scan", 12), DatagramKind::Answer},
        {"PrefixNotAtStart", " Reconfigured:", DatagramKind::Answer},
        {"ConfigureRequestIsAnAnswer", "Configure: 00-30-11-02-A0-5F;HN = ;", DatagramKind::Answer},
        {"EightBitLetterNotFolded",
         "R\xC9"
         "CONFIGURED:",
         DatagramKind::Answer},
    }),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

struct MacCase {
    friend void PrintTo(const MacCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::string bytes;
    MacAddress expected;
};

class InvalidPasswordMacTest : public testing::TestWithParam<MacCase> {};

TEST_P(InvalidPasswordMacTest, ReadsSixNumbersAfterTheKey) {
    EXPECT_EQ(ReadInvalidPasswordMac(TextOf(GetParam().bytes)), GetParam().expected);
}

// Bytes that were not read stay 0xFF, so a text without a usable address gives all ones.
constexpr MacAddress kNoMac = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Numbers are hexadecimal and reading stops at the first mismatch: with colons, 00 is read and the
// other five bytes stay 0xFF. 1FF keeps its low eight bits, 0xFF, and 130 becomes 0x30.
INSTANTIATE_TEST_SUITE_P(
    Rows, InvalidPasswordMacTest,
    testing::ValuesIn(std::vector<MacCase>{
        {"Whole", "Invalid Password: 00-30-11-AA-BB-CC", {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}},
        {"SmallLetters", "invalid password: 0a-0b-0c-0d-0e-0f", {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}},
        {"NoBlankAfterColon", "Invalid Password:00-30-11-AA-BB-CC", kNoMac},
        {"KeyLaterInText", "Invalid Password:x Invalid Password: 01-02-03-04-05-06", {1, 2, 3, 4, 5, 6}},
        {"ThreeNumbers", "Invalid Password: 00-30-11", {0x00, 0x30, 0x11, 0xFF, 0xFF, 0xFF}},
        {"WrongSeparator", "Invalid Password: 00:30:11:AA:BB:CC", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"BlanksBeforeNumbers",
         "Invalid Password:  00- 30-\t11-AA-BB-CC",
         {0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC}},
        {"LowEightBitsKept", "Invalid Password: 1FF-130-11-AA-BB-CC", {0xFF, 0x30, 0x11, 0xAA, 0xBB, 0xCC}},
        {"NothingReadable", "Invalid Password: xx", kNoMac},
        {"NulEndsTheText",
         std::string("Invalid Password: 00-30-11\0-AA-BB-CC", 35),
         {0x00, 0x30, 0x11, 0xFF, 0xFF, 0xFF}},
    }),
    [](const testing::TestParamInfo<MacCase>& info) { return info.param.name; });

TEST(DatagramTextTest, EndsAtTheFirstNul) {
    // The length 13 is six characters, the NUL and six more; without it the string would end at
    // the NUL and the test would prove nothing.
    const std::string bytes("hn = a\0hn = b", 13);
    EXPECT_EQ(TextOf(bytes), "hn = a");
}

TEST(DatagramTextTest, WithoutNulEndsAtItsLength) {
    // The bytes after the length are not part of the datagram and must not be read.
    const std::string memory = "Invalid Password: 00-30-11-AA-BB-CCDD";
    // Dropping three characters removes "CDD" and leaves a single C for the sixth number, hence
    // 0x0C below instead of 0xCC.
    const std::string_view text =
        DatagramText(reinterpret_cast<const std::uint8_t*>(memory.data()), memory.size() - 3);
    EXPECT_EQ(text, "Invalid Password: 00-30-11-AA-BB-C");
    EXPECT_EQ(ReadInvalidPasswordMac(text), (MacAddress{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}));
}

TEST(DatagramTextTest, EmptyDatagramIsEmptyText) {
    // The array holds a character that would show up in the text if the length 0 were ignored.
    const std::uint8_t nothing[1] = {'x'};
    EXPECT_TRUE(DatagramText(nothing, 0).empty());
}

} // namespace
} // namespace vorn
