#include "engine/wire_classify.h"

#include "engine/ascii_search.h"

#include <algorithm>

namespace vorn {

std::string_view DatagramText(const std::uint8_t* bytes, std::size_t length) {
    const std::uint8_t* end = std::find(bytes, bytes + length, std::uint8_t{0});
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(end - bytes)};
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
