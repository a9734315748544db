/*
 * Works on plain text and numbers without keeping state. TypeDigit builds the text a key press
 * would give and judges it with IsAcceptableFieldText, the same test the validator uses, so the
 * two cannot disagree about a value.
 */
#include "app/configure/ip_address_fields.h"

#include <algorithm>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The caller keeps the text to at most three digits, so the sum cannot overflow.
unsigned DigitsValue(std::string_view digits) {
    unsigned value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

} // namespace

bool IsAcceptableFieldText(std::string_view text) {
    // The length is tested first, which keeps DigitsValue within its limit. Leading zeros pass:
    // "007" is worth 7.
    if (text.size() > kIpFieldDigits) {
        return false;
    }
    return std::ranges::all_of(text, IsDigit) && DigitsValue(text) <= 255;
}

std::uint8_t FieldValue(std::string_view text) {
    // The text must already be acceptable: the narrowing would turn "256" into 0.
    return static_cast<std::uint8_t>(DigitsValue(text.substr(0, kIpFieldDigits)));
}

bool DigitMovesOn(std::size_t length, std::size_t cursor) {
    return length == kIpFieldDigits && cursor == kIpFieldDigits;
}

bool DotMovesOn(std::size_t length, std::size_t cursor, bool hasSelection) {
    return length > 0 && cursor > 0 && !hasSelection;
}

DigitEntry TypeDigit(std::string_view text, FieldCursor where, char digit) {
    if (where.length == 0 && text.size() >= kIpFieldDigits) {
        return {DigitOutcome::Full, std::string(text)};
    }
    // The position must lie within the text, or replace throws. "25" with the cursor at 2 and a 6
    // becomes "256", OverTop; "192" with "92" selected and a 5 becomes "15", Taken.
    const std::size_t at = where.length == 0 ? where.cursor : where.start;
    std::string typed(text);
    typed.replace(at, where.length, 1, digit);
    return {IsAcceptableFieldText(typed) ? DigitOutcome::Taken : DigitOutcome::OverTop, typed};
}

std::string DigitRefusalText(const DigitEntry& entry) {
    if (entry.outcome == DigitOutcome::Full) {
        return "An octet has at most three digits: select them to type new ones, or type \".\" to go on";
    }
    return entry.text + " is not a valid entry: an octet is 0 to 255";
}

IPAddressOctets SplitAddress(std::uint32_t address) {
    return {static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
            static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
}

std::uint32_t JoinAddress(const IPAddressOctets& octets) {
    // Each octet is widened before the shift; otherwise it would be promoted to a signed int,
    // which 192 << 24 does not fit.
    return static_cast<std::uint32_t>(octets[0]) << 24 | static_cast<std::uint32_t>(octets[1]) << 16 |
           static_cast<std::uint32_t>(octets[2]) << 8 | static_cast<std::uint32_t>(octets[3]);
}
