// TEMPORARY: the parser as it was, kept only to compare the new one against it.
#include "legacy_wire_parse.h"
#include "wire_parse.h"

#include "ascii_search.h"
#include "wire_fields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace vorn::legacy {
namespace {

// Where the value after key begins, when the key occurs in text.
std::optional<std::size_t> FindValue(std::string_view text, std::string_view key) {
    const std::size_t at = FindIgnoringCase(text, key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return at + key.size();
}

// A text value runs to the next ";" and keeps at most 127 characters. Without a ";" it runs to the
// end; when that is longer than the field holds, the text is cut after what was taken, and the keys
// searched afterwards see only what is left. The cut is deliberate: long answers read the same here
// as with every other reader of this protocol.
void ReadText(std::string_view& text, std::size_t at, char (&field)[VORN_TEXT_SIZE]) {
    constexpr std::size_t kLongest = VORN_TEXT_SIZE - 1;
    const std::size_t semicolon = text.find(';', at);
    std::size_t length = 0;
    if (semicolon != std::string_view::npos) {
        length = std::min(semicolon - at, kLongest);
    } else {
        length = text.size() - at;
        if (length > kLongest) {
            length = kLongest;
            text = text.substr(0, at + kLongest);
        }
    }
    std::memcpy(field, text.data() + at, length);
    field[length] = '\0';
}

} // namespace

VORN_ModuleScanResponseType ParseAnswer(std::string_view text) {
    VORN_ModuleScanResponseType record = EmptyResponse();

    if (const auto at = FindValue(text, "protocol version = ")) {
        std::array<std::uint32_t, 2> numbers{};
        ReadDottedNumbers(text, *at, numbers);
        record.protocolVersionMajor = static_cast<std::uint8_t>(numbers[0]);
        record.protocolVersionMinor = static_cast<std::uint8_t>(numbers[1]);
        record.protocolVersionValid = 1;
    }
    if (const auto at = FindValue(text, "fb type = ")) {
        ReadText(text, *at, record.fbType);
        record.fbTypeValid = 1;
    }
    if (const auto at = FindValue(text, "module version = ")) {
        std::array<std::uint32_t, 3> numbers{};
        ReadDottedNumbers(text, *at, numbers);
        record.moduleVersionMajor = static_cast<std::uint8_t>(numbers[0]);
        record.moduleVersionMinor = static_cast<std::uint8_t>(numbers[1]);
        record.moduleVersionBuild = static_cast<std::uint16_t>(numbers[2]);
        record.moduleVersionValid = 1;
    }
    if (const auto at = FindValue(text, "mac = ")) {
        const MacAddress mac = ReadMac(text, *at);
        std::copy(mac.begin(), mac.end(), record.mac);
        record.macValid = 1;
    }
    if (const auto at = FindValue(text, "ip = ")) {
        record.ip = ReadAddress(text, *at);
        record.ipValid = 1;
    }
    if (const auto at = FindValue(text, "sn = ")) {
        record.subnetMask = ReadAddress(text, *at);
        record.subnetMaskValid = 1;
    }
    if (const auto at = FindValue(text, "gw = ")) {
        record.gateway = ReadAddress(text, *at);
        record.gatewayValid = 1;
    }
    if (const auto at = FindValue(text, "dhcp = ")) {
        record.dhcp = ReadOnOff(text, *at);
        record.dhcpValid = 1;
    }
    if (const auto at = FindValue(text, "pswd = ")) {
        record.passwordEnabled = ReadOnOff(text, *at);
        record.passwordEnabledValid = 1;
    }
    if (const auto at = FindValue(text, "hn = ")) {
        ReadText(text, *at, record.hostName);
        record.hostNameValid = 1;
    }
    if (const auto at = FindValue(text, "dns1 = ")) {
        record.dns1 = ReadAddress(text, *at);
        record.dns1Valid = 1;
    }
    if (const auto at = FindValue(text, "dns2 = ")) {
        record.dns2 = ReadAddress(text, *at);
        record.dns2Valid = 1;
    }
    return record;
}

} // namespace vorn::legacy
