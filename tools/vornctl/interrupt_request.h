// Ctrl-C, SIGTERM and SIGHUP as a request to stop once the work under way is done, so that vornctl apply
// never leaves a module half configured and still reports what it did, however it is stopped: from the
// keyboard, by a service manager or by the terminal going away. While an object lives, the first of
// them only sets the request (and says so on standard error); a second one ends the program as usual.
// On Windows the console's events stand for the signals: Ctrl+C and Ctrl+Break for Ctrl-C, the closing
// of the console for SIGHUP, a log-off or shut-down for SIGTERM; the system ends the program a few
// seconds after those last three, so the report has that long. One implementation per operating system
// beside this header. Main thread only; one object at a time.
#pragma once

#include "tools/vornctl/vornctl_exit_status.h"

#include <string_view>

namespace vornctl {

enum class StopSignal { None, HangUp, Interrupt, Terminate };

// "SIGHUP", "Ctrl-C", "SIGTERM"; empty for None.
[[nodiscard]] std::string_view StopSignalName(StopSignal signal);

// 129, 130, 143: 128 and the signal's number, as a shell reports a program the signal ended.
[[nodiscard]] ExitStatus StopStatus(StopSignal signal);

class InterruptRequest {
public:
    InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;
    ~InterruptRequest();

    // The first of the signals that came, None while none has.
    [[nodiscard]] StopSignal Requested() const;
};

} // namespace vornctl
