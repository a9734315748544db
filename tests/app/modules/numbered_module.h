// The MAC of module number i in the module list's tests: 00-30-11-00 and i in the last two bytes.
#pragma once

#include <vorn/mac_address.h>

#include <cstdint>

inline MacAddress MacNumber(int i) {
    return {0x00, 0x30, 0x11, 0x00, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)};
}
