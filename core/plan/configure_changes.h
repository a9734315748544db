// The configuration dialog worked without a window (vornctl, and the window's batch of planned
// modules): the values CConfigDlg holds at closing when
// it was opened on a module's answer, the command's changes were typed into it and "Set" was pressed.
// Call it after FillConfigDialog, in place of the modal run. A field that the answer left empty stays
// as the dialog leaves it (an address unsent, the host name empty) unless the command gives its value,
// which then counts as typed into it (known). The current password counts only where the dialog's
// Password box takes typing, for a module that reports its protection on; "Change password" is checked
// exactly when a new password is given. Pure.
#pragma once

#include "core/configure/config_dialog_data.h"
#include "core/configure/configure_sequence.h"
#include "core/plan/password_entries.h"
#include "core/plan/planned_module.h"

#include <vorn/vorn.h>

#include <functional>

void ApplyConfigureChanges(ConfigDialogData& dialog, const ConfigureChanges& changes,
                           const PasswordEntries& passwords);

// The configure sequence (configure_sequence.h) as the list's double-click runs it on the module's
// answer, with the changes in place of the dialog: `check` stands for the user who reads the dialog's
// messages and says whether "Set" sends.
void RunConfigureChanges(const VORN_ModuleScanResponseType& record, const ConfigureChanges& changes,
                         const PasswordEntries& passwords,
                         const std::function<bool(const ConfigDialogData&)>& check,
                         const ConfigureActions& actions);
