/*
 * Moves typed entries into the fixed-size texts and overwrites the passwords in both forms; the
 * copy has to run before the wipe, which overwrites its sources.
 */
#include "core/configure/config_dialog_data.h"

#include "platform/secure_wipe.h"

#include <algorithm>

namespace {

void CopyEntry(const std::string& entry, ConfigText& text) {
    const std::size_t length = std::min(entry.size(), kMaxTextLength);
    std::copy_n(entry.begin(), length, text.begin());
    // Clearing the whole rest leaves no tail of a longer earlier password, and at least one NUL.
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(length), text.end(), '\0');
}

} // namespace

void CopyEntriesToTexts(ConfigDialogData& data) {
    CopyEntry(data.passwordEntry, data.passwordText);
    CopyEntry(data.newPasswordEntry, data.newPasswordText);
    CopyEntry(data.hostNameEntry, data.hostNameText);
}

void WipePasswords(ConfigDialogData& data) {
    SecureWipe(data.passwordEntry);
    SecureWipe(data.newPasswordEntry);
    SecureWipe(data.confirmNewPasswordEntry);
    SecureWipe(data.passwordText);
    SecureWipe(data.newPasswordText);
}

// The copy alone loses the refused password; edits stays unchanged.
KeptEdits::KeptEdits(const ConfigDialogData& edits) : data(edits) {
    SecureWipe(data.passwordEntry);
    SecureWipe(data.passwordText);
}

KeptEdits::~KeptEdits() {
    WipePasswords(data);
}
