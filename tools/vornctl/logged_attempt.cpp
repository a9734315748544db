/*
 * Turns the result of configuring one module into the outcome the change log keeps, and writes the
 * log record. The two steps are separate: the first may yield no outcome, which means there is
 * nothing to record, while the second takes whatever outcome its caller passes.
 */
#include "tools/vornctl/logged_attempt.h"

#include "core/configure/configure_watch.h"

#include <chrono>

namespace vornctl {

std::optional<ConfigureOutcome> LoggedOutcome(const ModuleConfigured& configured, ReadBackChoice readBack) {
    if (!configured.sent) {
        return std::nullopt;
    }
    switch (configured.status) {
    case ExitStatus::Success:
        // Success alone does not prove the settings were read back: ConfigureAndConfirm also
        // returns it when the read-back was skipped, and that is logged as Unverified.
        return readBack == ReadBackChoice::Confirm ? ConfigureOutcome::Confirmed
                                                   : ConfigureOutcome::Unverified;
    case ExitStatus::NotConfirmed:
        // Without differences the module said "Reconfigured" and no fresh answer came.
        return configured.differences.empty() ||
                       ReadBackKind(configured.differences) == WatchOutcome::Kind::NotVerified
                   ? ConfigureOutcome::Unverified
                   : ConfigureOutcome::Differs;
    case ExitStatus::InvalidPassword:
        return ConfigureOutcome::InvalidPassword;
    case ExitStatus::NoAnswer:
        return ConfigureOutcome::NoAnswer;
    case ExitStatus::EngineFailed:
        // Once the request is sent, only the scan that checks the module can have failed.
    case ExitStatus::NothingFound:
    case ExitStatus::UsageError:
    case ExitStatus::NotFound:
    case ExitStatus::TooLong:
    case ExitStatus::WarningsFound:
    case ExitStatus::OutputFailed:
    case ExitStatus::StoppedByHangUp:
    case ExitStatus::StoppedByInterrupt:
    case ExitStatus::StoppedByTerminate:
        // There is no default label, so a compiler that warns of unhandled enumerators can point
        // out a new status here.
        break;
    }
    return ConfigureOutcome::Failed;
}

void LogAttempt(ChangeLog& log, const MacAddress& mac, const std::vector<PlannedChange>& changes,
                const PasswordEntries& passwords, ConfigureOutcome outcome, std::ostream& err) {
    ChangeRecord record;
    // Cut down to whole seconds: 12:00:05.9 is recorded as 12:00:05.
    record.time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    record.program = "vornctl";
    record.mac = mac;
    for (const PlannedChange& change : changes) {
        record.changes.push_back({change.field, change.now, change.planned});
    }
    record.passwordChanged = passwords.next.has_value();
    record.outcome = outcome;
    // A failed write is only reported; it does not reach the caller, so the configure result
    // stands as it was.
    if (const std::optional<std::string> failure = log.Append(record)) {
        err << "vornctl: the change log could not be written: " << *failure << '\n';
    }
}

} // namespace vornctl
