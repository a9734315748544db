// What a received datagram is, and the MAC that an invalid-password notice carries. Pure functions
// over the received bytes and their count: the text of a datagram ends at its first NUL, or at its
// length when it holds none, and nothing past it is read.
#pragma once

#include "engine/wire_fields.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorn {

enum class DatagramKind {
    Reconfigured,    // a module took over a configure request
    InvalidPassword, // a module refused a configure request
    ModuleScan,      // a scan request, ours or another station's: ignored
    Answer,          // everything else is taken as a module's answer
};

[[nodiscard]] std::string_view DatagramText(const std::uint8_t* bytes, std::size_t length);

[[nodiscard]] DatagramKind ClassifyDatagram(std::string_view text);

// The six numbers after the first "Invalid Password: " anywhere in the text; all 0xFF when the text
// holds no such place.
[[nodiscard]] MacAddress ReadInvalidPasswordMac(std::string_view text);

} // namespace vorn
