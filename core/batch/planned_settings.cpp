#include "core/batch/planned_settings.h"

#include "core/changes/change_line.h"
#include "core/changes/configure_attempt.h"

#include <algorithm>

SentSettings PlannedSettings(const ConfigureChanges& changes, const VORN_ModuleScanResponseType& before) {
    SentSettings settings;
    const std::uint32_t leftOut = settings.ip;
    settings.ip = changes.ip.value_or(leftOut);
    settings.subnetMask = changes.subnetMask.value_or(leftOut);
    settings.gateway = changes.gateway.value_or(leftOut);
    settings.dns1 = changes.dns1.value_or(leftOut);
    settings.dns2 = changes.dns2.value_or(leftOut);
    if (changes.dhcp) {
        settings.dhcp = *changes.dhcp == DhcpSetting::On ? 1 : 0;
    }
    if (changes.hostName) {
        settings.hostName = *changes.hostName;
    } else if (before.hostNameValid != 0) {
        const auto end = std::find(std::begin(before.hostName), std::end(before.hostName), '\0');
        settings.hostName.assign(std::begin(before.hostName), end);
    }
    return settings;
}

std::string PlannedChangeText(const ConfigureChanges& changes, const VORN_ModuleScanResponseType& before) {
    ChangeRecord record;
    record.changes = SentChanges(before, PlannedSettings(changes, before));
    return record.changes.empty() ? std::string(kNoChangeText) : ChangesText(record);
}
