#include "tools/vornctl/interrupt_request.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string_view>

namespace vornctl {

namespace {

constexpr std::array kStopSignals{SIGHUP, SIGINT, SIGTERM};

// The number of the first signal that came, 0 while none has.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

std::array<struct sigaction, kStopSignals.size()> previous{};

constexpr std::string_view kStoppingText =
    "\nvornctl: stopping after the module under way (a second Ctrl-C, SIGTERM or SIGHUP stops at once)\n";

void OnStopSignal(int number) {
    requested.store(number);
    // The next of them meets the default action; sigaction and write are safe in a signal handler, and
    // there is nothing to do when the write fails.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int other : kStopSignals) {
        ::sigaction(other, &fallback, nullptr);
    }
    static_cast<void>(::write(STDERR_FILENO, kStoppingText.data(), kStoppingText.size()));
}

} // namespace

InterruptRequest::InterruptRequest() {
    requested.store(0);
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : kStopSignals) {
        sigaddset(&action.sa_mask, number);
    }
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        ::sigaction(kStopSignals[i], &action, &previous[i]);
    }
}

InterruptRequest::~InterruptRequest() {
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        ::sigaction(kStopSignals[i], &previous[i], nullptr);
    }
}

StopSignal InterruptRequest::Requested() const {
    switch (requested.load()) {
    case SIGHUP:
        return StopSignal::HangUp;
    case SIGINT:
        return StopSignal::Interrupt;
    case SIGTERM:
        return StopSignal::Terminate;
    default:
        break;
    }
    return StopSignal::None;
}

} // namespace vornctl
