// A module's six-byte MAC address and its text form "XX-XX-XX-XX-XX-XX", the link between a list row
// and its table record. Pure functions; any thread.
#pragma once

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The record's six mac bytes, whatever its macValid says.
[[nodiscard]] MacAddress MacOf(const VORN_ModuleScanResponseType& record);

// The six bytes as one number, the first byte highest: a key for tables by MAC.
[[nodiscard]] std::uint64_t PackMac(const MacAddress& mac);

// Six two-digit upper-case hexadecimal numbers joined by "-".
[[nodiscard]] std::string FormatMacText(const MacAddress& mac);

// Reads the first 17 characters of text as six hexadecimal numbers separated by "-" the way
// sscanf's "%x-%x-%x-%x-%x-%x" does, keeping the low 8 bits of each. Nothing when six numbers are not
// there (for instance "N/A").
[[nodiscard]] std::optional<MacAddress> ParseMacText(std::string_view text);
