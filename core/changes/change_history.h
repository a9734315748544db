// The change log as it is shown and handed over, by vornctl log and lanset's Changes window alike:
// its records newest first, each as its five texts (the time in the form of utc_time.h, the others with
// their control characters as \xNN) under the names of the log's heading, a filter over those texts,
// and the records written again in the log's own CSV form. Pure, but for ReadChangeHistory, which reads
// the file (any thread).
#pragma once

#include "core/changes/change_log_path.h"
#include "core/changes/change_log_read.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kChangeFieldCount = 5;

// The changes at or after since, newest first; of two with the same time the one later in the log
// first.
[[nodiscard]] std::vector<LoggedChange> NewestFirst(std::vector<LoggedChange> changes,
                                                    std::optional<std::chrono::sys_seconds> since);

// "Time", "Program", "MAC", "Changes", "Outcome", as the heading line names them.
[[nodiscard]] const std::array<std::string, kChangeFieldCount>& ChangeColumnNames();

// The change's texts in the order of ChangeColumnNames.
[[nodiscard]] std::array<std::string, kChangeFieldCount> ChangeFields(const LoggedChange& change);

// Whether one of the change's texts contains the filter, letters compared without regard to case
// (ASCII letters, as the module list's filter compares them); the empty filter keeps every change.
[[nodiscard]] bool ChangeMatchesFilter(const LoggedChange& change, std::string_view filter);

// The log's heading line, then a line per change in the order given.
[[nodiscard]] std::string FormatChangeLogCsv(std::span<const LoggedChange> changes);

// The log at `location`, newest first, and what the user is told about it, in words, one note a line:
// "No changes recorded yet: <file> does not exist", "The change log cannot be read: <file>: <reason>"
// (or why there is no file), or "<file>: line N: ..." for each line that was left out.
struct ChangeHistory {
    std::vector<LoggedChange> changes;
    std::vector<std::string> notes;
};

[[nodiscard]] ChangeHistory ReadChangeHistory(const ChangeLogLocation& location);
