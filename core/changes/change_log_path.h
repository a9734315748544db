// Where this user's change log is: on Linux $XDG_STATE_HOME/lanset/changes.csv, or
// $HOME/.local/state/lanset/changes.csv when XDG_STATE_HOME is not an absolute path (unset, empty or
// relative, which the XDG rules say to pass over); on Windows %LOCALAPPDATA%\Lanset\changes.csv. The
// rule of each system is in its folder. Any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct ChangeLogLocation {
    std::optional<std::filesystem::path> file;
    std::string missing; // why there is no file, in words, when file holds none
};

// The value of an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

[[nodiscard]] ChangeLogLocation ChangeLogLocationFrom(const EnvironmentLookup& environment);

// From this process's environment.
[[nodiscard]] ChangeLogLocation UserChangeLogLocation();

// A path in words, as UTF-8, for messages.
[[nodiscard]] std::string PathText(const std::filesystem::path& path);
