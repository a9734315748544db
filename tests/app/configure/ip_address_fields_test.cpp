#include "app/configure/ip_address_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FieldCase {
    const char* name;
    const char* text;
    bool acceptable;
};

void PrintTo(const FieldCase& row, std::ostream* out) {
    *out << row.name;
}

class FieldTextTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTextTest, TakesBlankOrUpTo255) {
    EXPECT_EQ(IsAcceptableFieldText(GetParam().text), GetParam().acceptable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTextTest,
    testing::Values(FieldCase{"Blank", "", true}, FieldCase{"Zero", "0", true}, FieldCase{"Top", "255", true},
                    FieldCase{"LeadingZeros", "007", true}, FieldCase{"JustOver", "256", false},
                    FieldCase{"FarOver", "999", false}, FieldCase{"FourDigits", "0001", false},
                    FieldCase{"Letter", "1a", false}, FieldCase{"Sign", "-1", false},
                    FieldCase{"Dot", "1.", false}, FieldCase{"Blank space", " 1", false}),
    [](const testing::TestParamInfo<FieldCase>& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST(FieldValueTest, BlankReadsZero) {
    EXPECT_EQ(FieldValue(""), 0);
    EXPECT_EQ(FieldValue("007"), 7);
    EXPECT_EQ(FieldValue("255"), 255);
}

TEST(FieldMoveTest, ThirdDigitAtTheEndMovesOn) {
    EXPECT_TRUE(DigitMovesOn(3, 3));
    EXPECT_FALSE(DigitMovesOn(3, 2)); // a digit inserted before the last one
    EXPECT_FALSE(DigitMovesOn(2, 2));
}

TEST(FieldMoveTest, DotMovesOnOnlyBehindTypedDigits) {
    EXPECT_TRUE(DotMovesOn(1, 1, false));
    EXPECT_FALSE(DotMovesOn(0, 0, false)); // just moved on by a third digit
    EXPECT_FALSE(DotMovesOn(3, 0, false)); // in front of the digits
    EXPECT_FALSE(DotMovesOn(3, 3, true));  // a field just entered, its text selected
}

struct AddressCase {
    const char* name;
    std::uint32_t address;
    IPAddressOctets octets;
};

void PrintTo(const AddressCase& row, std::ostream* out) {
    *out << row.name;
}

class AddressSplitTest : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressSplitTest, FirstFieldIsMostSignificant) {
    EXPECT_EQ(SplitAddress(GetParam().address), GetParam().octets);
    EXPECT_EQ(JoinAddress(GetParam().octets), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressSplitTest,
                         testing::Values(AddressCase{"Zero", 0, {0, 0, 0, 0}},
                                         AddressCase{"Ordered", 0x01020304, {1, 2, 3, 4}},
                                         AddressCase{"Private", 0xC0A80014, {192, 168, 0, 20}},
                                         AddressCase{"AllOnes", 0xFFFFFFFF, {255, 255, 255, 255}}),
                         [](const testing::TestParamInfo<AddressCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
