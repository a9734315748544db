#include "tools/vornctl/quiet_terminal.h"

#include <windows.h>

#include <io.h>

namespace vornctl {

namespace {

// The console's input mode outlives the program, so Ctrl-C, Ctrl-Break or a closed console window
// must not leave the echo off: the handler puts the mode back, then lets the default handling end
// the program. Written before the handler is added and read after it is removed.
HANDLE console = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;
bool modeChanged = false;

BOOL WINAPI RestoreMode(DWORD /*event*/) {
    static_cast<void>(::SetConsoleMode(console, savedMode));
    return FALSE;
}

} // namespace

// Line input stays on, so the console still hands over whole lines; only the echo goes.
QuietTerminal::QuietTerminal(int terminal) {
    console = reinterpret_cast<HANDLE>(::_get_osfhandle(terminal));
    modeChanged = false;
    if (::GetConsoleMode(console, &savedMode) == 0) {
        return;
    }
    ::SetConsoleCtrlHandler(RestoreMode, TRUE);
    modeChanged = ::SetConsoleMode(console, savedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
}

QuietTerminal::~QuietTerminal() {
    if (modeChanged) {
        static_cast<void>(::SetConsoleMode(console, savedMode));
    }
    ::SetConsoleCtrlHandler(RestoreMode, FALSE);
}

// A console program is never stopped and continued, and Ctrl-C ends it: no read is given up.
bool QuietTerminal::Interrupted() {
    return false;
}

} // namespace vornctl
