// A module's MAC address as one C++ value, for the code on both sides of the library boundary and for
// the simulated modules: the records carry the same six bytes as arrays of VORN_MAC_SIZE.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <cstdint>

using MacAddress = std::array<std::uint8_t, VORN_MAC_SIZE>;
