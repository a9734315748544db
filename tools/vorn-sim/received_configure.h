// A configure request as a module reads it: the head "Configure: " with the module's MAC and ";", then
// items, each "<head><value>;", in any order, each at most once:
//   "Password: " "New Password = " "IP = " "SN = " "GW = " "DHCP = " "HN = " "DNS1 = " "DNS2 = "
// Heads are matched exactly. Addresses are dotted quads, DHCP is "ON" or "OFF", texts hold at most 127
// characters, and the new password and the host name no control character. A value ends at the first
// ";", except a password's: passwords travel unescaped, so a password value ends at the first ";" that
// ends the text or is followed by an item head. Anything else (an unknown item, a missing ";", a bad
// value) makes the whole request malformed.
#pragma once

#include "tools/vorn-sim/address_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornsim {

struct ConfigureRequest {
    MacAddress mac{};
    std::optional<std::string> password;
    std::optional<std::string> newPassword;
    std::optional<std::uint32_t> ip;
    std::optional<std::uint32_t> subnetMask;
    std::optional<std::uint32_t> gateway;
    std::optional<bool> dhcp;
    std::optional<std::string> hostName;
    std::optional<std::uint32_t> dns1;
    std::optional<std::uint32_t> dns2;
    bool operator==(const ConfigureRequest&) const = default;
};

struct ConfigureParse {
    std::optional<ConfigureRequest> request;
    std::string error; // why the request is malformed; empty when request holds a value
};

// True when the text begins with "Configure:"; such a text is a configure request, well-formed or not.
[[nodiscard]] bool IsConfigureRequest(std::string_view text);

[[nodiscard]] ConfigureParse ParseConfigureRequest(std::string_view text);

// Where a password value that starts at valueStart ends (the offset of its closing ";"), by the rule
// above; text.size() when no ";" closes it.
[[nodiscard]] std::size_t PasswordValueEnd(std::string_view text, std::size_t valueStart);

} // namespace vornsim
