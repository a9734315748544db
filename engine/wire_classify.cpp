/*
 * Turns a received datagram's bytes into text, sorts the text by how it starts, and reads the MAC
 * from a refusal. The text is a view into the caller's bytes and must not outlive them.
 */
#include "engine/wire_classify.h"

#include "engine/ascii_search.h"

#include <cstring>

namespace vorn {

std::string_view DatagramText(const std::uint8_t* bytes, std::size_t length) {
    // An empty datagram skips memchr, so bytes may be null then.
    const void* nul = length == 0 ? nullptr : std::memchr(bytes, 0, length);
    const std::size_t size =
        nul == nullptr ? length : static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - bytes);
    return {reinterpret_cast<const char*>(bytes), size};
}

DatagramKind ClassifyDatagram(std::string_view text) {
    if (StartsWithIgnoringCase(text, "Reconfigured:")) {
        return DatagramKind::Reconfigured;
    }
    if (StartsWithIgnoringCase(text, "Invalid Password:")) {
        return DatagramKind::InvalidPassword;
    }
    if (StartsWithIgnoringCase(text, "Module Scan")) {
        return DatagramKind::ModuleScan;
    }
    return DatagramKind::Answer;
}

MacAddress ReadInvalidPasswordMac(std::string_view text) {
    // The key ends in a space that ClassifyDatagram doesn't ask for: "Invalid Password:00-1A" is
    // classified as InvalidPassword but reads as all 0xFF here.
    constexpr std::string_view kKey = "Invalid Password: ";
    const std::size_t at = FindIgnoringCase(text, kKey);
    if (at == std::string_view::npos) {
        MacAddress none;
        none.fill(0xFF);
        return none;
    }
    return ReadMac(text, at + kKey.size());
}

} // namespace vorn
