#include "engine/wire_build.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vorn {
namespace {

constexpr std::uint32_t kNoAddress = 0xFFFFFFFFu;

std::string_view FieldText(const char (&field)[VORN_TEXT_SIZE]) {
    return {field, strnlen(field, VORN_TEXT_SIZE)};
}

std::string Dotted(std::uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFFu) + '.' +
           std::to_string((address >> 8) & 0xFFu) + '.' + std::to_string(address & 0xFFu);
}

// A ";" would end a text's item and start another, and a control character has no place in an item:
// such a text would make the module read something other than what the caller wrote.
bool BreaksItem(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == ';' || byte < 0x20 || byte == 0x7F;
    });
}

// Collects items; the first one that is too long, or a text that would break its item, spoils the
// whole text.
class ConfigureText {
public:
    void AddText(std::string_view name, std::string_view value) {
        if (BreaksItem(value)) {
            fits = false;
            return;
        }
        Add(name, value);
    }

    void Add(std::string_view name, std::string_view value) {
        const std::size_t length = name.size() + value.size() + 1;
        if (length > kLongestConfigureItem) {
            fits = false;
            return;
        }
        text.append(name).append(value).push_back(';');
    }

    [[nodiscard]] std::optional<std::string> Result() && {
        if (!fits || text.size() > kLongestConfigureText) {
            return std::nullopt;
        }
        return std::move(text);
    }

private:
    std::string text;
    bool fits = true;
};

} // namespace

std::optional<std::string> BuildConfigureText(const VORN_ConfigureRequestType& request) {
    char head[32];
    std::snprintf(head, sizeof head, "%02X-%02X-%02X-%02X-%02X-%02X", request.mac[0], request.mac[1],
                  request.mac[2], request.mac[3], request.mac[4], request.mac[5]);

    ConfigureText text;
    text.Add("Configure: ", head);
    if (request.password[0] != '\0') {
        text.AddText("Password: ", FieldText(request.password));
    }
    if (request.changePassword == 1) {
        text.AddText("New Password = ", FieldText(request.newPassword));
    }
    if (request.ip != kNoAddress) {
        text.Add("IP = ", Dotted(request.ip));
    }
    if (request.subnetMask != kNoAddress) {
        text.Add("SN = ", Dotted(request.subnetMask));
    }
    if (request.gateway != kNoAddress) {
        text.Add("GW = ", Dotted(request.gateway));
    }
    if (request.dhcp == 0) {
        text.Add("DHCP = ", "OFF");
    } else if (request.dhcp == 1) {
        text.Add("DHCP = ", "ON");
    }
    text.AddText(kHostNameItem, FieldText(request.hostName));
    if (request.dns1 != kNoAddress) {
        text.Add("DNS1 = ", Dotted(request.dns1));
    }
    if (request.dns2 != kNoAddress) {
        text.Add("DNS2 = ", Dotted(request.dns2));
    }
    return std::move(text).Result();
}

} // namespace vorn
