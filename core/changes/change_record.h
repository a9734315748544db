// One line of the change log: a configure attempt on one module, by lanset or vornctl. A changed
// setting is held as words ("198.51.100.20", "\"plc_10\"", "On"); a password's setting is never held
// by value, only as the fact that it changed.
#pragma once

#include "core/changes/configure_outcome.h"
#include "core/configure/config_field.h"

#include <vorn/mac_address.h>

#include <chrono>
#include <string>
#include <vector>

struct ChangedSetting {
    ConfigField field = ConfigField::IpAddress;
    std::string before; // in words, "nothing" for a value the module did not report
    std::string after;  // in words

    bool operator==(const ChangedSetting&) const = default;
};

struct ChangeRecord {
    std::chrono::sys_seconds time{};
    std::string program; // "lanset" or "vornctl"
    MacAddress mac{};
    std::vector<ChangedSetting> changes; // in the order sent
    bool passwordChanged = false;
    ConfigureOutcome outcome = ConfigureOutcome::Failed;

    bool operator==(const ChangeRecord&) const = default;
};
