#include "engine/wire_parse.h"

#include "engine/ascii_search.h"
#include "engine/wire_fields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace vorn {
namespace {

// The keys of an answer, in the order their values are read.
enum Key : std::size_t {
    kProtocolVersion,
    kFbType,
    kModuleVersion,
    kMac,
    kIp,
    kSubnetMask,
    kGateway,
    kDhcp,
    kPassword,
    kHostName,
    kDns1,
    kDns2,
    kKeyCount,
};

// Every key is a name followed by " = ".
constexpr std::string_view kEquals = " = ";
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "protocol version",
    "fb type",
    "module version",
    "mac",
    "ip",
    "sn",
    "gw",
    "dhcp",
    "pswd",
    "hn",
    "dns1",
    "dns2",
};

// Where the value after each key begins, at the key's first place in the text; npos for a key that
// occurs nowhere.
using ValuePlaces = std::array<std::size_t, kKeyCount>;

// One pass over the text instead of a search per key: a key's first place ends in the first " = "
// that has its name right before it, so each "=" of the text is asked which name, in any case of
// letters, ends just before it.
ValuePlaces FindValues(std::string_view text) {
    ValuePlaces places;
    places.fill(std::string_view::npos);
    std::size_t missing = kKeyCount;
    for (std::size_t equals = text.find('='); missing > 0 && equals != std::string_view::npos;
         equals = text.find('=', equals + 1)) {
        // A key's " = " has at least one character of its name before it.
        if (equals < 2 || equals + 1 >= text.size() || text[equals - 1] != ' ' || text[equals + 1] != ' ') {
            continue;
        }
        const std::string_view before = text.substr(0, equals - 1);
        // Names are sifted by their last character first; setting bit 5 maps both cases of a letter
        // onto the small one, and what else it lets through the full comparison turns away.
        const char last = static_cast<char>(before.back() | 0x20);
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            const std::string_view name = kNames[key];
            if (name.back() == last && places[key] == std::string_view::npos &&
                before.size() >= name.size() &&
                StartsWithIgnoringCase(before.substr(before.size() - name.size()), name)) {
                places[key] = equals - 1 + kEquals.size();
                --missing;
            }
        }
    }
    return places;
}

// A text value runs to the next ";" and keeps at most 127 characters. Without a ";" it runs to the
// end; when that is longer than the field holds, the text is cut after what was taken, and the keys
// searched afterwards see only what is left. The cut is deliberate: a long answer reads the same
// whichever of its keys comes first in the text.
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

VORN_ModuleScanResponseType EmptyResponse() {
    VORN_ModuleScanResponseType record;
    std::memset(&record, 0xFF, sizeof record);
    record.protocolVersionValid = 0;
    record.fbTypeValid = 0;
    record.moduleVersionValid = 0;
    record.macValid = 0;
    record.ipValid = 0;
    record.subnetMaskValid = 0;
    record.gatewayValid = 0;
    record.dhcpValid = 0;
    record.passwordEnabledValid = 0;
    record.hostNameValid = 0;
    record.dns1Valid = 0;
    record.dns2Valid = 0;
    return record;
}

VORN_ModuleScanResponseType ParseAnswer(std::string_view text) {
    VORN_ModuleScanResponseType record = EmptyResponse();
    const ValuePlaces places = FindValues(text);
    // A key is found when its first place lies wholly inside the text as cut so far; a text value
    // read before it may have cut the text. An absent key's npos lies past every text.
    const auto value = [&places, &text](Key key) -> std::optional<std::size_t> {
        if (places[key] > text.size()) {
            return std::nullopt;
        }
        return places[key];
    };

    if (const auto at = value(kProtocolVersion)) {
        std::array<std::uint32_t, 2> numbers{};
        ReadDottedNumbers(text, *at, numbers);
        record.protocolVersionMajor = static_cast<std::uint8_t>(numbers[0]);
        record.protocolVersionMinor = static_cast<std::uint8_t>(numbers[1]);
        record.protocolVersionValid = 1;
    }
    if (const auto at = value(kFbType)) {
        ReadText(text, *at, record.fbType);
        record.fbTypeValid = 1;
    }
    if (const auto at = value(kModuleVersion)) {
        std::array<std::uint32_t, 3> numbers{};
        ReadDottedNumbers(text, *at, numbers);
        record.moduleVersionMajor = static_cast<std::uint8_t>(numbers[0]);
        record.moduleVersionMinor = static_cast<std::uint8_t>(numbers[1]);
        record.moduleVersionBuild = static_cast<std::uint16_t>(numbers[2]);
        record.moduleVersionValid = 1;
    }
    if (const auto at = value(kMac)) {
        const MacAddress mac = ReadMac(text, *at);
        std::copy(mac.begin(), mac.end(), record.mac);
        record.macValid = 1;
    }
    if (const auto at = value(kIp)) {
        record.ip = ReadAddress(text, *at);
        record.ipValid = 1;
    }
    if (const auto at = value(kSubnetMask)) {
        record.subnetMask = ReadAddress(text, *at);
        record.subnetMaskValid = 1;
    }
    if (const auto at = value(kGateway)) {
        record.gateway = ReadAddress(text, *at);
        record.gatewayValid = 1;
    }
    if (const auto at = value(kDhcp)) {
        record.dhcp = ReadOnOff(text, *at);
        record.dhcpValid = 1;
    }
    if (const auto at = value(kPassword)) {
        record.passwordEnabled = ReadOnOff(text, *at);
        record.passwordEnabledValid = 1;
    }
    if (const auto at = value(kHostName)) {
        ReadText(text, *at, record.hostName);
        record.hostNameValid = 1;
    }
    if (const auto at = value(kDns1)) {
        record.dns1 = ReadAddress(text, *at);
        record.dns1Valid = 1;
    }
    if (const auto at = value(kDns2)) {
        record.dns2 = ReadAddress(text, *at);
        record.dns2Valid = 1;
    }
    return record;
}

} // namespace vorn
