// One module's planned change, as vornctl's commands and the window's batch view both take it: the
// settings to send (every other one keeps the module's current value) and, for a plan read from a
// file, the line it came from.
#pragma once

#include <vorn/mac_address.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

enum class DhcpSetting { On, Off };

struct ConfigureChanges {
    std::optional<std::uint32_t> ip{};
    std::optional<std::uint32_t> subnetMask{};
    std::optional<std::uint32_t> gateway{};
    std::optional<std::uint32_t> dns1{};
    std::optional<std::uint32_t> dns2{};
    std::optional<std::string> hostName{}; // at most kLongestHostName characters
    std::optional<DhcpSetting> dhcp{};

    bool operator==(const ConfigureChanges&) const = default;
};

struct PlannedModule {
    std::size_t line = 0; // of the plan, counting from 1; 0 for a change the window made
    MacAddress mac{};
    ConfigureChanges changes;

    bool operator==(const PlannedModule&) const = default;
};
