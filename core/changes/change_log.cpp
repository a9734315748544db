/*
 * Takes a record through formatting and appending, and hands back only the first failure, be it a
 * missing location or a failed write.
 */
#include "core/changes/change_log.h"

#include "core/changes/change_line.h"
#include "core/changes/change_log_file.h"

std::optional<std::string> ChangeLog::Append(const ChangeRecord& record) {
    std::optional<std::string> failure;
    if (!location.file) {
        failure = location.missing;
    } else if (const std::optional<std::string> reason =
                   AppendChangeLine(*location.file, FormatChangeLine(record))) {
        failure = PathText(*location.file) + ": " + *reason;
    }
    // Later calls still try to write, so a log that becomes writable again gets their lines.
    if (!failure || failureTold) {
        return std::nullopt;
    }
    failureTold = true;
    return failure;
}
