// vornctl log: the change log (core/changes) printed newest first, only what was recorded at or after
// --since when that is given. Table: a heading line and columns lined up two blanks apart, or "no
// changes recorded"; CSV: the log's heading line and records; JSON: an array of objects with the keys
// "time", "program", "mac", "changes" and "outcome", all strings. A log that does not exist yet holds
// no changes. A log that cannot be read is said on err, with the lines of it that cannot be read
// (after the history of the others); either is exit status 2. Main thread only.
#pragma once

#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include "core/changes/change_log_path.h"
#include "core/changes/change_log_read.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace vornctl {

inline constexpr std::string_view kNoChangesText = "no changes recorded\n";

// changes: newest first. Pure.
[[nodiscard]] std::string FormatChangeHistory(std::span<const LoggedChange> changes, OutputFormat format);

[[nodiscard]] ExitStatus RunLogCommand(const VornctlCommand& command, const ChangeLogLocation& location,
                                       std::ostream& out, std::ostream& err);

} // namespace vornctl
