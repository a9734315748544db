#include "tools/vornctl/quiet_terminal.h"

#include <signal.h>
#include <termios.h>

#include <array>
#include <cerrno>

namespace vornctl {

namespace {

// The signals that would otherwise end or stop the program with the echo off.
constexpr std::array kCaughtSignals{SIGALRM, SIGHUP,  SIGINT,  SIGPIPE, SIGQUIT,
                                    SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU};

// What the process-wide state was before the prompt; written before the handlers are installed and
// read after they are gone, so the handler never sees it change.
struct SavedState {
    int terminal = -1;
    termios settings{};
    bool settingsChanged = false;
    std::array<struct sigaction, kCaughtSignals.size()> actions{};
};
SavedState saved;

volatile sig_atomic_t received[NSIG] = {};

extern "C" void Remember(int signal) {
    received[signal] = 1;
}

void SetTerminal(const termios& settings) {
    while (::tcsetattr(saved.terminal, TCSAFLUSH, &settings) != 0 && errno == EINTR) {
    }
}

// Holds the signals back for its lifetime, so that none acts between the terminal and the handlers
// being set, and a background program sets the terminal without being stopped for it.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal : kCaughtSignals) {
            ::sigaddset(&held, signal);
        }
        ::sigprocmask(SIG_BLOCK, &held, &before);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before, nullptr); }

private:
    sigset_t before{};
};

} // namespace

QuietTerminal::QuietTerminal(int terminal) {
    const SignalsHeld held;
    saved = SavedState{.terminal = terminal};
    for (const int signal : kCaughtSignals) {
        received[signal] = 0;
    }
    // No SA_RESTART: the signal must interrupt the read that waits for the user.
    struct sigaction remember {};
    remember.sa_handler = Remember;
    ::sigemptyset(&remember.sa_mask);
    for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
        ::sigaction(kCaughtSignals[i], &remember, &saved.actions[i]);
    }
    if (::tcgetattr(terminal, &saved.settings) != 0) {
        return;
    }
    termios quiet = saved.settings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    SetTerminal(quiet);
    saved.settingsChanged = true;
}

// The signals raised here wait until the mask comes back, then act with their former handling.
QuietTerminal::~QuietTerminal() {
    const SignalsHeld held;
    if (saved.settingsChanged) {
        SetTerminal(saved.settings);
    }
    for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
        ::sigaction(kCaughtSignals[i], &saved.actions[i], nullptr);
    }
    for (const int signal : kCaughtSignals) {
        if (received[signal] != 0) {
            ::raise(signal);
        }
    }
}

bool QuietTerminal::Interrupted() {
    for (const int signal : kCaughtSignals) {
        if (received[signal] != 0) {
            return true;
        }
    }
    return false;
}

} // namespace vornctl
