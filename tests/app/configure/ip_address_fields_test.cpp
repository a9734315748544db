/*
 * Tests the rules behind the address fields as plain functions, with no widget or window: what
 * text a field may hold, what number it reads as, when a digit or a dot moves on to the next
 * field, what typing a digit does and how a refusal is worded, and how an address splits into
 * octets and joins again. The tables give each row a name, which becomes part of the test's name.
 * TypeDigit's outcome and text together form the entry that DigitRefusalText puts into words.
 */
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

// Length and value are both limited: "007" passes, while "0001" is refused for its fourth digit
// although its value is 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTextTest,
    testing::Values(FieldCase{"Blank", "", true}, FieldCase{"Zero", "0", true}, FieldCase{"Top", "255", true},
                    FieldCase{"LeadingZeros", "007", true}, FieldCase{"JustOver", "256", false},
                    FieldCase{"FarOver", "999", false}, FieldCase{"FourDigits", "0001", false},
                    FieldCase{"Letter", "1a", false}, FieldCase{"Sign", "-1", false},
                    FieldCase{"Dot", "1.", false}, FieldCase{"Blank space", " 1", false}),
    [](const testing::TestParamInfo<FieldCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so blanks are
        // removed: "Blank space" becomes "Blankspace".
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST(FieldValueTest, BlankReadsZero) {
    EXPECT_EQ(FieldValue(""), 0);
    EXPECT_EQ(FieldValue("007"), 7);
    EXPECT_EQ(FieldValue("255"), 255);
}

// The arguments are the text's length and the cursor, both after the digit went in. Moving on
// needs three digits and the cursor behind the last of them.
TEST(FieldMoveTest, ThirdDigitAtTheEndMovesOn) {
    EXPECT_TRUE(DigitMovesOn(3, 3));
    EXPECT_FALSE(DigitMovesOn(3, 2)); // a digit inserted before the last one
    EXPECT_FALSE(DigitMovesOn(2, 2));
}

// The arguments are the text's length, the cursor and whether text is selected. The empty-field
// case lets "192." work: the 2 has already moved on, and the dot must not skip a second field.
TEST(FieldMoveTest, DotMovesOnOnlyBehindTypedDigits) {
    EXPECT_TRUE(DotMovesOn(1, 1, false));
    EXPECT_FALSE(DotMovesOn(0, 0, false)); // just moved on by a third digit
    EXPECT_FALSE(DotMovesOn(3, 0, false)); // in front of the digits
    EXPECT_FALSE(DotMovesOn(3, 3, true));  // a field just entered, its text selected
}

// One digit typed into a field: the text before it, the cursor, the selection as start and length
// (length 0 for none), and what comes of it.
struct DigitCase {
    const char* name;
    const char* text;
    std::size_t cursor;
    std::size_t selectionStart;
    std::size_t selectionLength;
    char digit;
    DigitOutcome outcome;
    const char* result; // the field's text had the digit been taken
};

void PrintTo(const DigitCase& row, std::ostream* out) {
    *out << row.name;
}

class TypeDigitTest : public testing::TestWithParam<DigitCase> {};

// The text is compared for refusals too: OverTop carries the text that was turned down, Full the
// text as it stood.
TEST_P(TypeDigitTest, TakesADigitOnlyWhereTheOctetStaysWhole) {
    const DigitCase& row = GetParam();
    const DigitEntry entry = TypeDigit(
        row.text, {.cursor = row.cursor, .start = row.selectionStart, .length = row.selectionLength},
        row.digit);
    EXPECT_EQ(entry.outcome, row.outcome);
    EXPECT_EQ(entry.text, row.result);
}

// A selection is removed before the digit goes in and before the octet is judged. With "92"
// selected in "192", a 0 gives "10"; with the 1 selected in "125", a 3 gives "325", which is over
// the top. Fullness goes by digits and not by value, so "000" takes no more.
INSTANTIATE_TEST_SUITE_P(
    Digits, TypeDigitTest,
    testing::Values(DigitCase{"IntoBlank", "", 0, 0, 0, '7', DigitOutcome::Taken, "7"},
                    DigitCase{"ToTheTop", "25", 2, 0, 0, '5', DigitOutcome::Taken, "255"},
                    DigitCase{"JustOverTheTop", "25", 2, 0, 0, '6', DigitOutcome::OverTop, "256"},
                    DigitCase{"FarOverTheTop", "99", 2, 0, 0, '9', DigitOutcome::OverTop, "999"},
                    DigitCase{"InFrontOverTheTop", "25", 0, 0, 0, '9', DigitOutcome::OverTop, "925"},
                    DigitCase{"InFrontFits", "55", 0, 0, 0, '1', DigitOutcome::Taken, "155"},
                    DigitCase{"BetweenFits", "15", 1, 0, 0, '0', DigitOutcome::Taken, "105"},
                    DigitCase{"LeadingZeroFits", "00", 2, 0, 0, '9', DigitOutcome::Taken, "009"},
                    DigitCase{"FullAtTheEnd", "192", 3, 0, 0, '5', DigitOutcome::Full, "192"},
                    DigitCase{"FullInTheMiddle", "192", 1, 0, 0, '5', DigitOutcome::Full, "192"},
                    DigitCase{"FullOfZeros", "000", 3, 0, 0, '1', DigitOutcome::Full, "000"},
                    DigitCase{"AllSelectedReplaced", "192", 3, 0, 3, '5', DigitOutcome::Taken, "5"},
                    DigitCase{"PartSelectedReplaced", "192", 3, 1, 2, '0', DigitOutcome::Taken, "10"},
                    DigitCase{"PartSelectedReplacedOverTheTop", "125", 1, 0, 1, '3', DigitOutcome::OverTop,
                              "325"}),
    [](const testing::TestParamInfo<DigitCase>& info) { return std::string(info.param.name); });

// The over-the-top message quotes the entry's text, so that text has to be the refused number; the
// message for a full octet does not use it.
TEST(DigitRefusalTest, SaysWhyInWords) {
    EXPECT_EQ(DigitRefusalText({DigitOutcome::OverTop, "256"}),
              "256 is not a valid entry: an octet is 0 to 255");
    EXPECT_EQ(DigitRefusalText({DigitOutcome::Full, "192"}),
              "An octet has at most three digits: select them to type new ones, or type \".\" to go on");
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

// Both directions run on the same row, so an octet order swapped in both functions alike still
// fails.
TEST_P(AddressSplitTest, FirstFieldIsMostSignificant) {
    EXPECT_EQ(SplitAddress(GetParam().address), GetParam().octets);
    EXPECT_EQ(JoinAddress(GetParam().octets), GetParam().address);
}

// 0xC0A80014 splits into C0, A8, 00 and 14, that is 192, 168, 0 and 20. Zero and AllOnes read the
// same in either order; the other two rows are the ones that catch a reversed order.
INSTANTIATE_TEST_SUITE_P(Addresses, AddressSplitTest,
                         testing::Values(AddressCase{"Zero", 0, {0, 0, 0, 0}},
                                         AddressCase{"Ordered", 0x01020304, {1, 2, 3, 4}},
                                         AddressCase{"Private", 0xC0A80014, {192, 168, 0, 20}},
                                         AddressCase{"AllOnes", 0xFFFFFFFF, {255, 255, 255, 255}}),
                         [](const testing::TestParamInfo<AddressCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
