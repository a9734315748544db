// The check that a module took the settings it was sent: what a configure request asked for, compared
// with what the module reports when it answers a scan afterwards. A module may say "Reconfigured:" and
// keep its old values, so only its fresh answer confirms a change.
//
// Compared: the DNS servers, the host name and the DHCP state, and the IP address, subnet mask and
// gateway only when DHCP was sent off (with DHCP on the module takes its addresses from a server).
// A value the request leaves out is not compared. Two items go out in every request whether or not
// anyone set them: the host name (empty for a module without one) and the DHCP choice ("Off" for a
// module without one); an empty host name and a DHCP choice are not compared with a module that
// reported neither before nor after. Any other value that was sent and that the module does not report
// afterwards is not verified: a module that has no key for it cannot show that it took it. Every
// difference comes with its values in words. Pure.
#pragma once

#include "core/configure/config_field.h"

#include <vorn/vorn.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// How long a module that said "Reconfigured:" has to answer a scan again, and how often the scan is
// repeated meanwhile: a module may restart to take new settings and answer nothing for a while.
inline constexpr std::chrono::milliseconds kReadBackWait{10000};
inline constexpr std::chrono::milliseconds kRescanInterval{1000};

// The fields compared, in the order in which differences are listed.
inline constexpr std::array kComparedFields{
    ConfigField::IpAddress,    ConfigField::SubnetMask, ConfigField::DefaultGateway, ConfigField::PrimaryDns,
    ConfigField::SecondaryDns, ConfigField::HostName,   ConfigField::Dhcp,
};

// The settings of a configure request without its passwords, so that the request itself can be wiped
// as soon as the engine has sent it; of a new password only the fact that one went out.
struct SentSettings {
    std::uint32_t ip = 0xFFFFFFFF; // 0xFFFFFFFF: left out, as in the request
    std::uint32_t subnetMask = 0xFFFFFFFF;
    std::uint32_t gateway = 0xFFFFFFFF;
    std::uint32_t dns1 = 0xFFFFFFFF;
    std::uint32_t dns2 = 0xFFFFFFFF;
    std::uint8_t dhcp = 2; // 0 off, 1 on, anything else: left out
    std::string hostName;  // always sent; empty is sent as empty
    bool newPassword = false;

    bool operator==(const SentSettings&) const = default;
};

struct SettingDifference {
    // Differs: the module reports another value; NotReported: it reports none, so the value sent is
    // not verified.
    enum class Kind { Differs, NotReported };

    ConfigField field = ConfigField::IpAddress;
    std::string sent;     // in words, as SentSettingText gives it
    std::string reported; // in words, as ReportedSettingText gives it
    Kind kind = Kind::Differs;

    bool operator==(const SettingDifference&) const = default;
};

[[nodiscard]] SentSettings SentSettingsOf(const VORN_ConfigureRequestType& request);

// before: the module's answer that the request was built from; after: its answer since. Empty when the
// module took everything that is compared.
[[nodiscard]] std::vector<SettingDifference> CompareWithSent(const SentSettings& sent,
                                                             const VORN_ModuleScanResponseType& before,
                                                             const VORN_ModuleScanResponseType& after);

// "IP address: sent 10.0.0.77, module reports 10.0.0.2"; "Host name: sent "abc", the module does not
// report it".
[[nodiscard]] std::string DescribeDifference(const SettingDifference& difference);

// A value in words: an address as a.b.c.d, the host name in double quotes (a control character as
// \xNN), DHCP as On or Off. ReportedSettingText says "nothing" for a value the module did not report,
// SentSettingText "nothing" for one the request leaves out.
[[nodiscard]] std::string ReportedSettingText(ConfigField field, const VORN_ModuleScanResponseType& record);
[[nodiscard]] std::string SentSettingText(ConfigField field, const SentSettings& sent);
