// Written forms of the addresses a simulated module carries: IPv4 addresses as dotted quads and MAC
// addresses as six upper-case hexadecimal pairs joined by "-". An IPv4 address a.b.c.d is the value
// a<<24 | b<<16 | c<<8 | d. The parsers are strict: they accept exactly one address and nothing around it.
#pragma once

#include <vorn/mac_address.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornsim {

[[nodiscard]] std::string AddressText(std::uint32_t address);

// Four decimal numbers of 1 to 3 digits, each at most 255, joined by ".".
[[nodiscard]] std::optional<std::uint32_t> ParseAddress(std::string_view text);

[[nodiscard]] std::string MacText(const MacAddress& mac);

// Six pairs of hexadecimal digits (either case) joined by "-".
[[nodiscard]] std::optional<MacAddress> ParseMac(std::string_view text);

} // namespace vornsim
