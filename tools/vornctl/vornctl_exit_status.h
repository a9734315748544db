// The exit statuses of vornctl, one per outcome a script may want to tell apart. The numbers are an
// interface: the manual page and the README list them.
#pragma once

namespace vornctl {

enum class ExitStatus : int {
    Success = 0,           // scan: a module answered; configure: confirmed or nothing to change; apply: all
                           // confirmed or unchanged
    NothingFound = 1,      // scan: no module answered within the wait; --version: no version resource
    UsageError = 2,        // a wrong command line, password input or plan, a refused value or plan
    InvalidPassword = 3,   // the configured module refused the password
    NoAnswer = 4,          // the configured module did not answer within the wait
    NotFound = 5,          // no module with the MAC answered the scan within the wait
    TooLong = 6,           // the request does not fit what the protocol carries; nothing was sent
    EngineFailed = 7,      // the engine could not be loaded or could not send
    WarningsFound = 8,     // scan --fail-on-warnings: a module has a warning
    NotConfirmed = 9,      // a change not confirmed by the module's answer afterwards: it differs, lacks the
                           // value, or did not come
    OutputFailed = 10,     // standard output could not be written; takes the place of any other status
    StoppedByHangUp = 129, // apply stopped by SIGHUP (the console closed), after its whole report
    StoppedByInterrupt = 130, // apply stopped by Ctrl-C, after its whole report
    StoppedByTerminate = 143, // apply stopped by SIGTERM (a log-off or shut-down), after its whole report
};

[[nodiscard]] constexpr int ExitCode(ExitStatus status) {
    return static_cast<int>(status);
}

} // namespace vornctl
