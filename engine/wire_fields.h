// Readers for the values that follow the keys of received datagrams: decimal numbers, dotted number
// groups, IPv4 addresses, MAC addresses and on/off words. Each reads from an offset inside a text view
// and never past the view's end; the view is the datagram text, not the value alone, because a dotted
// group takes its dots from wherever they follow.
#pragma once

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorn {

// White space, an optional sign, then decimal digits up to the first other character; no digits
// read 0. The value wraps modulo 2^32, so a narrower field keeps its low bits.
[[nodiscard]] std::uint32_t ReadNumber(std::string_view text, std::size_t at);

// Fills numbers in turn: the first starts at `at`, each further one right after the first "." found
// at or after the start of the one before it, anywhere in the rest of the text. Once no such dot
// exists, that number and the ones after it read 0.
void ReadDottedNumbers(std::string_view text, std::size_t at, std::span<std::uint32_t> numbers);

// Four dotted numbers, each cut to 8 bits, the first in the most significant byte.
[[nodiscard]] std::uint32_t ReadAddress(std::string_view text, std::size_t at);

// Up to six hexadecimal numbers separated by "-", white space before each number skipped, each kept
// as its low 8 bits. Reading stops at the first number or separator that doesn't match; the bytes
// not read stay 0xFF.
[[nodiscard]] MacAddress ReadMac(std::string_view text, std::size_t at);

// 0 for a value starting "off", else 1 for one starting "on" (letters in any case), else 0xFF.
[[nodiscard]] std::uint8_t ReadOnOff(std::string_view text, std::size_t at);

} // namespace vorn
