// The passwords of vornctl apply, from the file of --passwords: one line per module, its MAC in the
// form the list shows, one blank, then its password to the end of the line (which may hold blanks; a
// carriage return before the line feed is dropped). Blank lines are passed over. A password holds at
// most 127 characters and no NUL byte; a MAC is given once. Error texts name the line, never what it
// holds. The passwords are wiped when the object goes; nothing here prints one. Main thread only.
#pragma once

#include "core/modules/mac_text.h"

#include "core/configure/config_dialog_data.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornctl {

class ModulePasswords {
public:
    ModulePasswords() = default;
    ModulePasswords(const ModulePasswords&) = delete;
    ModulePasswords& operator=(const ModulePasswords&) = delete;
    ~ModulePasswords();

    // Takes the lines of the file's contents; the reasons when any line cannot be used (then no
    // password is kept).
    [[nodiscard]] std::vector<std::string> Read(std::span<const char> contents);

    // Valid while this object lives.
    [[nodiscard]] std::optional<std::string_view> Find(const MacAddress& mac) const;

private:
    struct Entry {
        MacAddress mac{};
        ConfigText password{};
        std::size_t length = 0;
    };

    void Wipe();

    std::vector<Entry> entries;
    std::map<MacAddress, std::size_t> byMac; // the place of each MAC's entry
};

} // namespace vornctl
