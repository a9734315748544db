/*
 * Keeps at most one password, with its length and scope, in a fixed buffer. Give replaces it;
 * Refused drops it whatever its scope, ModuleEnded only if it was meant for one module.
 */
#include "core/batch/batch_passwords.h"

#include "platform/secure_wipe.h"

#include <algorithm>
#include <cstring>

bool IsProtected(const VORN_ModuleScanResponseType& record) {
    return record.passwordEnabledValid != 0 && record.passwordEnabled != 0;
}

BatchPasswords::~BatchPasswords() {
    Wipe();
}

void BatchPasswords::Give(std::string_view password, PasswordScope given) {
    // Wiping first leaves no tail of a longer password behind a shorter one. The argument must not
    // be a view from Current, which this would wipe before the copy.
    Wipe();
    // Without a NUL, find gives npos and the buffer's limit decides.
    const std::string_view kept = password.substr(0, std::min(password.find('\0'), text.size() - 1));
    std::memcpy(text.data(), kept.data(), kept.size());
    length = kept.size();
    held = true;
    scope = given;
}

std::optional<std::string_view> BatchPasswords::Current() const {
    if (!held) {
        return std::nullopt;
    }
    return std::string_view(text.data(), length);
}

void BatchPasswords::Refused() {
    Wipe();
}

void BatchPasswords::ModuleEnded() {
    if (scope == PasswordScope::ThisModule) {
        Wipe();
    }
}

void BatchPasswords::Wipe() {
    SecureWipe(text);
    length = 0;
    held = false;
    scope = PasswordScope::ThisModule;
}
