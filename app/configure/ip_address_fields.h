// The rules of the four-field IP address entry, apart from the widget: what one field accepts, what a
// digit typed into it does and why it is refused, when typing moves on to the next field, and how the four
// fields make one 32-bit address with the first field in the most significant byte. A blank field reads as 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kIpFieldCount = 4;
inline constexpr std::size_t kIpFieldDigits = 3;

using IPAddressOctets = std::array<std::uint8_t, kIpFieldCount>;

// Blank, or one to three decimal digits worth at most 255.
[[nodiscard]] bool IsAcceptableFieldText(std::string_view text);

// The value of an acceptable field text; blank reads as 0.
[[nodiscard]] std::uint8_t FieldValue(std::string_view text);

// After a digit: the field is full and the cursor stands behind its last digit.
[[nodiscard]] bool DigitMovesOn(std::size_t length, std::size_t cursor);

// On a dot: only behind something typed in this field, so the dot a user types out of habit right
// after a third digit has moved on does not skip a field.
[[nodiscard]] bool DotMovesOn(std::size_t length, std::size_t cursor, bool hasSelection);

// Where the cursor of a field stands, and what of its text is selected (length 0: nothing).
struct FieldCursor {
    std::size_t cursor = 0;
    std::size_t start = 0;
    std::size_t length = 0;
};

enum class DigitOutcome {
    Taken,
    OverTop, // the octet would be worth more than 255
    Full,    // the octet has its three digits and none is selected to type over
};

struct DigitEntry {
    DigitOutcome outcome = DigitOutcome::Taken;
    std::string text; // what the field would hold had the digit been taken; its text when full
};

// A digit typed into a field: it replaces the selection, or goes in at the cursor. A refused digit
// leaves the octet as it was, and never goes on into the next one.
[[nodiscard]] DigitEntry TypeDigit(std::string_view text, FieldCursor where, char digit);

// Why a digit was refused, in words: "256 is not a valid entry: an octet is 0 to 255".
[[nodiscard]] std::string DigitRefusalText(const DigitEntry& entry);

[[nodiscard]] IPAddressOctets SplitAddress(std::uint32_t address);
[[nodiscard]] std::uint32_t JoinAddress(const IPAddressOctets& octets);
