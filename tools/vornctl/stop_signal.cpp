/*
 * Maps a stop signal to a printable name and to an exit status.
 */
#include "tools/vornctl/interrupt_request.h"

namespace vornctl {

std::string_view StopSignalName(StopSignal signal) {
    switch (signal) {
    case StopSignal::HangUp:
        return "SIGHUP";
    case StopSignal::Interrupt:
        return "Ctrl-C";
    case StopSignal::Terminate:
        return "SIGTERM";
    case StopSignal::None:
        break;
    }
    return {};
}

ExitStatus StopStatus(StopSignal signal) {
    switch (signal) {
    case StopSignal::HangUp:
        return ExitStatus::StoppedByHangUp;
    case StopSignal::Interrupt:
        return ExitStatus::StoppedByInterrupt;
    case StopSignal::Terminate:
        return ExitStatus::StoppedByTerminate;
    case StopSignal::None:
        break;
    }
    // None leaves the switch and counts as Success, just as its name above is empty: no stop means
    // no special status.
    return ExitStatus::Success;
}

} // namespace vornctl
