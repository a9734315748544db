#include "tools/vornctl/interrupt_request.h"

#include <windows.h>

#include <atomic>
#include <string_view>

namespace vornctl {

namespace {

std::atomic<StopSignal> requested{StopSignal::None};

constexpr std::string_view kStoppingText =
    "\nvornctl: stopping after the module under way (Ctrl-C again stops at once)\n";

StopSignal SignalOf(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        return StopSignal::Interrupt;
    case CTRL_CLOSE_EVENT:
        return StopSignal::HangUp;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        return StopSignal::Terminate;
    default:
        break;
    }
    return StopSignal::None;
}

// The console calls it on a thread of its own. The first event only sets the request. A second Ctrl+C
// or Ctrl+Break is left to the next handler, the system's, which ends the program. The system ends
// the program as soon as a handler of a closing, log-off or shut-down event returns, so that handler
// never returns: the program ends with its own status once the report is written, or the system ends
// it when its time is up.
BOOL WINAPI OnConsoleControl(DWORD event) {
    const StopSignal signal = SignalOf(event);
    if (signal == StopSignal::None) {
        return FALSE;
    }
    StopSignal none = StopSignal::None;
    const bool first = requested.compare_exchange_strong(none, signal);
    if (first) {
        DWORD written = 0;
        static_cast<void>(::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), kStoppingText.data(),
                                      static_cast<DWORD>(kStoppingText.size()), &written, nullptr));
    }
    if (signal != StopSignal::Interrupt) {
        ::Sleep(INFINITE);
    }
    return first ? TRUE : FALSE;
}

} // namespace

InterruptRequest::InterruptRequest() {
    requested.store(StopSignal::None);
    ::SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
}

InterruptRequest::~InterruptRequest() {
    ::SetConsoleCtrlHandler(&OnConsoleControl, FALSE);
}

StopSignal InterruptRequest::Requested() const {
    return requested.load();
}

} // namespace vornctl
