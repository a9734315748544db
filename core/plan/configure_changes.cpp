#include "core/plan/configure_changes.h"

#include "core/modules/mac_text.h"

#include <algorithm>

namespace {

// A value given counts as typed into the field, also where the module reported none, so the checks
// before sending look at it and the request carries it.
void CloseAddress(std::uint8_t& known, std::uint32_t& value, const std::optional<std::uint32_t>& change) {
    if (change) {
        value = *change;
        known = 1;
    }
}

// Written into room taken once, so that no shorter copy of a password is left behind in freed memory.
void SetEntry(std::string& entry, std::string_view text) {
    entry.reserve(VORN_TEXT_SIZE);
    entry.assign(text);
}

} // namespace

void ApplyConfigureChanges(ConfigDialogData& dialog, const ConfigureChanges& changes,
                           const PasswordEntries& passwords) {
    CloseAddress(dialog.subnetMaskKnown, dialog.subnetMaskValue, changes.subnetMask);
    CloseAddress(dialog.ipKnown, dialog.ipValue, changes.ip);
    CloseAddress(dialog.gatewayKnown, dialog.gatewayValue, changes.gateway);
    CloseAddress(dialog.dns1Known, dialog.dns1Value, changes.dns1);
    CloseAddress(dialog.dns2Known, dialog.dns2Value, changes.dns2);

    if (changes.hostName) {
        dialog.hostNameEntry = *changes.hostName;
    } else if (dialog.hostNameKnown == 1) {
        const auto end = std::find(dialog.hostNameText.begin(), dialog.hostNameText.end(), '\0');
        dialog.hostNameEntry.assign(dialog.hostNameText.begin(), end);
    } else {
        dialog.hostNameEntry.clear();
    }

    if (changes.dhcp) {
        dialog.dhcpChoice =
            *changes.dhcp == DhcpSetting::On ? ConfigDialogData::kDhcpOn : ConfigDialogData::kDhcpOff;
    }

    SetEntry(dialog.passwordEntry, dialog.hasPassword == 1 && passwords.current ? *passwords.current : "");
    dialog.changePasswordChecked = passwords.next ? 1 : 0;
    SetEntry(dialog.newPasswordEntry, passwords.next.value_or(""));
    // A new password read from standard input comes once, not typed twice.
    SetEntry(dialog.confirmNewPasswordEntry, passwords.next.value_or(""));
    CopyEntriesToTexts(dialog);
}

void RunConfigureChanges(const VORN_ModuleScanResponseType& record, const ConfigureChanges& changes,
                         const PasswordEntries& passwords,
                         const std::function<bool(const ConfigDialogData&)>& check,
                         const ConfigureActions& actions) {
    ConfigDialogData dialog;
    const auto runModal = [&] {
        ApplyConfigureChanges(dialog, changes, passwords);
        return check(dialog) ? DialogResult::Ok : DialogResult::Cancel;
    };
    RunConfigureSequence(dialog, record, "Configure: " + FormatMacText(MacOf(record)), runModal, actions);
}
