// The IPv4 address of a command-line option or a plan's cell, read strictly: four decimal numbers from 0 to
// 255 joined by ".", nothing else. Leading zeros are refused, as other programs read "010" as octal 8. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The address as the records hold it, first number in the most significant byte.
[[nodiscard]] std::optional<std::uint32_t> ParseAddressArgument(std::string_view text);
