/*
 * Stamps an attempt with the current time, has it made into a record and appended, and puts the
 * user's words before a failure that the log reports.
 */
#include "core/changes/window_change_log.h"

#include "core/changes/configure_attempt.h"

#include <chrono>

std::optional<std::string> WindowChangeLog::Append(const VORN_ModuleScanResponseType& before,
                                                   const SentSettings& sent, ConfigureOutcome outcome) {
    // Cut down to the whole second, the finest step that a log line holds.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (const std::optional<std::string> failure =
            log.Append(ConfigureAttemptRecord(kLansetProgram, now, before, sent, outcome))) {
        return std::string(kChangeLogFailureText) + ": " + *failure;
    }
    return std::nullopt;
}
