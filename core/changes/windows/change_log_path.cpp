/*
 * Builds the log's path from LOCALAPPDATA, or says in words that it names no absolute folder.
 */
#include "core/changes/change_log_path.h"

#include <cstdlib>

ChangeLogLocation ChangeLogLocationFrom(const EnvironmentLookup& environment) {
    const std::optional<std::filesystem::path> local = environment("LOCALAPPDATA");
    // Absolute here takes both a drive or share and a root: "C:\Data" passes, while "C:Data",
    // "\Data" and an empty value are refused.
    if (!local || !local->is_absolute()) {
        return {std::nullopt, "LOCALAPPDATA names no absolute folder"};
    }
    return {*local / "Lanset" / "changes.csv", {}};
}

ChangeLogLocation UserChangeLogLocation() {
    return ChangeLogLocationFrom([](std::string_view name) -> std::optional<std::filesystem::path> {
        // The wide variable, so that a user name in any script gives the right folder.
        const std::wstring wide(name.begin(), name.end());
        const wchar_t* value = _wgetenv(wide.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::filesystem::path(value);
    });
}
