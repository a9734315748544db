#include "tools/vornctl/interrupt_request.h"

#include <windows.h>

#include <atomic>
#include <string_view>

namespace vornctl {

namespace {

std::atomic<bool> requested{false};

constexpr std::string_view kStoppingText =
    "\nvornctl: stopping after the module under way (Ctrl-C again stops at once)\n";

// The console calls it on a thread of its own. Handled, the first Ctrl-C only sets the request; the
// second is left to the next handler, the system's, which ends the program.
BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT || requested.exchange(true)) {
        return FALSE;
    }
    DWORD written = 0;
    static_cast<void>(::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), kStoppingText.data(),
                                  static_cast<DWORD>(kStoppingText.size()), &written, nullptr));
    return TRUE;
}

} // namespace

InterruptRequest::InterruptRequest() {
    requested.store(false);
    ::SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
}

InterruptRequest::~InterruptRequest() {
    ::SetConsoleCtrlHandler(&OnConsoleControl, FALSE);
}

bool InterruptRequest::Requested() const {
    return requested.load();
}

} // namespace vornctl
