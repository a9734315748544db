// The passwords of the window's batch: a protected module asks for its password when its turn comes,
// unless the user chose "use for all protected modules" for a password given before, which then serves
// every protected module without asking. A password a module refuses is not used again: the next
// protected module asks. A password given for one module alone is dropped when that module ends. Every
// password is kept in one fixed buffer and wiped when dropped and when the object goes; nothing here
// prints one. One thread.
#pragma once

#include "core/configure/config_dialog_data.h"

#include <vorn/vorn.h>

#include <cstddef>
#include <optional>
#include <string_view>

enum class PasswordScope { ThisModule, AllProtectedModules };

// Whether the module reports its password protection on.
[[nodiscard]] bool IsProtected(const VORN_ModuleScanResponseType& record);

class BatchPasswords {
public:
    BatchPasswords() = default;
    BatchPasswords(const BatchPasswords&) = delete;
    BatchPasswords& operator=(const BatchPasswords&) = delete;
    ~BatchPasswords();

    // True when the module under way has to ask: no password is at hand for it.
    [[nodiscard]] bool MustAsk() const { return !held; }
    // The password the user typed for the module under way (at most 127 characters, no NUL; longer is
    // cut), and how far it serves.
    void Give(std::string_view password, PasswordScope scope);
    // The password for the module under way, when one is at hand; valid until the next call here.
    [[nodiscard]] std::optional<std::string_view> Current() const;
    // The module under way refused the password.
    void Refused();
    // The module under way ended; a password for it alone goes.
    void ModuleEnded();

private:
    void Wipe();

    ConfigText text{};
    std::size_t length = 0;
    bool held = false;
    PasswordScope scope = PasswordScope::ThisModule;
};
