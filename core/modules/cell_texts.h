// What a cell of the module list says of one value of a module's answer: addresses as dotted quads,
// switches as "On" or "Off", versions and MACs in their fixed forms, and "N/A" for a value the module
// did not report. The writers put a text into a caller's buffer without allocating, since the list
// makes its texts anew for every cell it paints and every row its filter reads; which value each
// column shows is the column table's business. Pure functions; any thread.
#pragma once

#include <vorn/mac_address.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kNotAvailableText = "N/A";

// A switch setting as the list shows it (DHCP, password protection).
inline constexpr std::string_view kOnText = "On";
inline constexpr std::string_view kOffText = "Off";

// Room for the longest text a writer makes: a MAC, "255.255.255.255" or "255.255.65535".
using CellBuffer = std::array<char, 24>;

// a.b.c.d with the most significant byte first.
[[nodiscard]] std::string_view WriteDottedQuad(std::uint32_t address, CellBuffer& buffer);
// major.minor.build, the minor number with at least two digits ("%u.%02u.%u").
[[nodiscard]] std::string_view WriteModuleVersion(std::uint8_t major, std::uint8_t minor, std::uint16_t build,
                                                  CellBuffer& buffer);
// major.minor ("%u.%u").
[[nodiscard]] std::string_view WriteProtocolVersion(std::uint8_t major, std::uint8_t minor,
                                                    CellBuffer& buffer);
// Six two-digit upper-case hexadecimal numbers joined by "-".
[[nodiscard]] std::string_view WriteMac(const MacAddress& mac, CellBuffer& buffer);
// "On" for the value 1, "Off" for any other.
[[nodiscard]] std::string_view SwitchText(std::uint8_t value);

[[nodiscard]] std::string FormatDottedQuad(std::uint32_t address);
// The subnet of ip under mask as its network address and the mask's count of ones: "10.0.0.0/24".
[[nodiscard]] std::string SubnetText(std::uint32_t ip, std::uint32_t mask);
