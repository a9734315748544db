// One simulated module: the settings it reports in its answer to a scan and takes from a configure
// request. Settings that a module may lack are optional: a module without a DHCP or host-name setting
// reports no such key and ignores requests to change it; an absent DNS server is one not configured,
// and a configure request may set it. An empty password means the module is not protected. Two traits
// make it behave as slow or faulty real modules do after a configure request that it took: it may
// reboot, answering nothing for a while, and it may ignore some settings while it still reports
// "Reconfigured:".
#pragma once

#include "tools/vorn-sim/address_text.h"
#include "tools/vorn-sim/ignored_settings.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornsim {

// Longest text a module holds: host name, field-bus type and password.
inline constexpr std::size_t kMaxTextLength = 127;

// Longest reboot a module may be given.
inline constexpr std::chrono::milliseconds kMaxReboot{600000};

struct ModuleVersion {
    std::uint8_t major = 1;
    std::uint8_t minor = 0;
    std::uint16_t build = 0;
    bool operator==(const ModuleVersion&) const = default;
};

struct ProtocolVersion {
    std::uint8_t major = 1;
    std::uint8_t minor = 10;
    bool operator==(const ProtocolVersion&) const = default;
};

struct SimModule {
    MacAddress mac{};
    std::uint32_t ip = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;
    std::optional<bool> dhcp;
    std::string password;
    std::optional<std::string> hostName;
    std::optional<std::uint32_t> dns1;
    std::optional<std::uint32_t> dns2;
    std::string fbType;
    ModuleVersion moduleVersion;
    ProtocolVersion protocolVersion;
    // After a configure request it took: how long it answers nothing at all.
    std::chrono::milliseconds reboot{0};
    // Settings that a configure request leaves as they were.
    IgnoredSettings ignores;
    // Shares its MAC with a module before it in the field, on purpose: a cloned MAC.
    bool clone = false;

    [[nodiscard]] bool IsProtected() const { return !password.empty(); }
    bool operator==(const SimModule&) const = default;
};

// True when text holds a byte below 0x20 or 0x7F.
[[nodiscard]] bool HasControlCharacter(std::string_view text);

// Why a text that the module reports (name says which, for the message) cannot be played: too long,
// or holding ";" or a control character, which would break the answer's items; empty when it can.
[[nodiscard]] std::string ReportedTextProblem(std::string_view name, std::string_view text);

// Why the password cannot be held: too long or holding a control character; empty when it can.
[[nodiscard]] std::string PasswordProblem(std::string_view password);

// Why the module cannot be played (a text too long, or one that would break the answer's items:
// ";" or a control character); empty when it can.
[[nodiscard]] std::string ModuleProblem(const SimModule& module);

} // namespace vornsim
