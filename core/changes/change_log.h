// This user's change log as one program appends to it. A log that cannot be written is told once: the
// first Append that fails returns why, as "<file>: <reason>" (or why there is no file); the later ones
// return nothing, as the user knows already. Writing it never stops the configuring. One thread.
#pragma once

#include "core/changes/change_log_path.h"
#include "core/changes/change_record.h"

#include <optional>
#include <string>
#include <utility>

class ChangeLog {
public:
    explicit ChangeLog(ChangeLogLocation location) : location(std::move(location)) {}

    [[nodiscard]] std::optional<std::string> Append(const ChangeRecord& record);

private:
    ChangeLogLocation location;
    bool failureTold = false;
};
