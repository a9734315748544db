// lanset's lines of the change log for one run of its window: each configure attempt, from the
// configuration dialog or the batch view, appended with this moment's time as configure_attempt.h makes
// it. A log that cannot be written is told once a run: the first failing Append returns the words for
// the user, "The change log could not be written: <file>: <reason>", the later ones nothing. Writing
// it never stops the configuring. One thread.
#pragma once

#include "core/changes/change_log.h"
#include "core/changes/configure_outcome.h"
#include "core/configure/settings_confirmation.h"

#include <vorn/vorn.h>

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kChangeLogFailureText = "The change log could not be written";

class WindowChangeLog {
public:
    explicit WindowChangeLog(ChangeLogLocation location) : log(std::move(location)) {}

    // before: the module's answer the request was built from.
    [[nodiscard]] std::optional<std::string> Append(const VORN_ModuleScanResponseType& before,
                                                    const SentSettings& sent, ConfigureOutcome outcome);

private:
    ChangeLog log;
};
