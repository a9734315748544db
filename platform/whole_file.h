// Saving a file whole or not at all: the contents go to a new file beside the target, which then
// replaces the target in one rename. Until that rename any older file stays as it was, and after a
// failure it still does and no temporary file is left behind. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing when the file holds the contents; otherwise the system's reason, as in "Permission denied".
[[nodiscard]] std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view contents);

} // namespace platform
