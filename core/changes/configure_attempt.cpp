/*
 * Builds the log record of a configure request by comparing, field by field, the words for what
 * was sent with the words for what the module reported before. It also turns the result of the
 * watch on a request into the log's outcome.
 */
#include "core/changes/configure_attempt.h"

#include "core/modules/mac_text.h"

namespace {

// The host name and the DHCP choice go out with every request, set or not.
bool IsUnsetDefault(ConfigField field, const SentSettings& sent) {
    return (field == ConfigField::HostName && sent.hostName.empty()) ||
           (field == ConfigField::Dhcp && sent.dhcp == 0);
}

// Meant for the host name and DHCP only: any other field would get DHCP's answer. SentChanges asks
// it only after IsUnsetDefault has held, which limits it to those two.
bool Reports(ConfigField field, const VORN_ModuleScanResponseType& record) {
    return field == ConfigField::HostName ? record.hostNameValid != 0 : record.dhcpValid != 0;
}

} // namespace

std::vector<ChangedSetting> SentChanges(const VORN_ModuleScanResponseType& before, const SentSettings& sent) {
    // Settings with nothing filled in, whose words show what a field reads like when the request
    // leaves it out.
    const SentSettings leftOut{};
    std::vector<ChangedSetting> changes;
    for (const ConfigField field : kComparedFields) {
        std::string after = SentSettingText(field, sent);
        std::string now = ReportedSettingText(field, before);
        const bool sentAtAll = field == ConfigField::HostName || after != SentSettingText(field, leftOut);
        // An empty host name sent to a module that reported "plc_10" is a change and is kept; sent
        // to one that reported no host name it is dropped, though the words may differ.
        if (!sentAtAll || after == now || (IsUnsetDefault(field, sent) && !Reports(field, before))) {
            continue;
        }
        changes.push_back({field, std::move(now), std::move(after)});
    }
    return changes;
}

ChangeRecord ConfigureAttemptRecord(std::string_view program, std::chrono::sys_seconds time,
                                    const VORN_ModuleScanResponseType& before, const SentSettings& sent,
                                    ConfigureOutcome outcome) {
    return {time, std::string(program), MacOf(before), SentChanges(before, sent), sent.newPassword, outcome};
}

ConfigureOutcome WatchedOutcome(WatchOutcome::Kind kind) {
    switch (kind) {
    case WatchOutcome::Kind::Confirmed:
        return ConfigureOutcome::Confirmed;
    case WatchOutcome::Kind::Differs:
        return ConfigureOutcome::Differs;
    case WatchOutcome::Kind::NotVerified:
    case WatchOutcome::Kind::NoAnswerAgain:
        // Both kinds leave the switch for the unverified outcome at the end.
        break;
    case WatchOutcome::Kind::NoReply:
        return ConfigureOutcome::NoAnswer;
    }
    return ConfigureOutcome::Unverified;
}
