#include "tools/vornctl/interrupt_request.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string_view>

namespace vornctl {

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

struct sigaction previous {};

constexpr std::string_view kStoppingText =
    "\nvornctl: stopping after the module under way (Ctrl-C again stops at once)\n";

void OnInterrupt(int) {
    requested.store(true);
    // write is safe in a signal handler; there is nothing to do when it fails.
    static_cast<void>(::write(STDERR_FILENO, kStoppingText.data(), kStoppingText.size()));
}

} // namespace

InterruptRequest::InterruptRequest() {
    requested.store(false);
    struct sigaction action {};
    action.sa_handler = &OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The second Ctrl-C meets the default action again.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(SIGINT, &action, &previous);
}

InterruptRequest::~InterruptRequest() {
    ::sigaction(SIGINT, &previous, nullptr);
}

bool InterruptRequest::Requested() const {
    return requested.load();
}

} // namespace vornctl
