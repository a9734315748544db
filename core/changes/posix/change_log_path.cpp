/*
 * Picks the log's path from the first of two variables that names an absolute folder, or says in
 * words that neither does. The lookup is passed in, so the rule itself does not depend on the
 * process's environment.
 */
#include "core/changes/change_log_path.h"

#include <cstdlib>

namespace {

// A variable that names an absolute folder; nothing for one unset, empty or relative.
std::optional<std::filesystem::path> AbsoluteFolder(const EnvironmentLookup& environment,
                                                    std::string_view name) {
    std::optional<std::filesystem::path> folder = environment(name);
    if (!folder || !folder->is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

} // namespace

ChangeLogLocation ChangeLogLocationFrom(const EnvironmentLookup& environment) {
    // With XDG_STATE_HOME set to "state" and HOME to "/home/a", the relative value is passed over
    // and the file is /home/a/.local/state/lanset/changes.csv.
    if (const std::optional<std::filesystem::path> state = AbsoluteFolder(environment, "XDG_STATE_HOME")) {
        return {*state / "lanset" / "changes.csv", {}};
    }
    if (const std::optional<std::filesystem::path> home = AbsoluteFolder(environment, "HOME")) {
        return {*home / ".local" / "state" / "lanset" / "changes.csv", {}};
    }
    return {std::nullopt, "neither XDG_STATE_HOME nor HOME names an absolute folder"};
}

ChangeLogLocation UserChangeLogLocation() {
    return ChangeLogLocationFrom([](std::string_view name) -> std::optional<std::filesystem::path> {
        // The copy gives getenv the ending zero that a string_view need not have.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        // An empty value becomes an empty path, which is not absolute and so is passed over like
        // an unset one.
        return std::filesystem::path(value);
    });
}
