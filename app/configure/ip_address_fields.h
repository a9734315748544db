// The rules of the four-field IP address entry, apart from the widget: what one field accepts, when
// typing moves on to the next field, and how the four fields make one 32-bit address with the first
// field in the most significant byte. A blank field reads as 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

[[nodiscard]] IPAddressOctets SplitAddress(std::uint32_t address);
[[nodiscard]] std::uint32_t JoinAddress(const IPAddressOctets& octets);
