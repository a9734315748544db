// How long a test waits for what it expects, and the one loop that waits for a condition. The limits
// only bound a wait that a fault would make endless: a test that passes stops waiting as soon as the
// condition holds, so they are generous for a loaded machine (sanitizers, many tests at once).
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace vorn::test {

// For anything a test waits for: a thread of this process, a socket, a program it started, in the
// network lab too.
inline constexpr std::chrono::milliseconds kPatience{30000};
// For what goes through many steps before it ends: the lab script building or tearing down a lab,
// vornctl working through a plan.
inline constexpr std::chrono::milliseconds kLongPatience{60000};

// Pauses between two looks at a condition that nothing signals.
struct ShortPause {
    void operator()(std::chrono::milliseconds left) const {
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(1)));
    }
};

// Calls done until it returns true, with pause(time left) between two calls; false when limit passed
// first. A pause that waits for a signal (a notification, a datagram) makes it wait on events.
template <typename Done, typename Pause = ShortPause>
[[nodiscard]] bool WaitUntil(Done&& done, std::chrono::milliseconds limit = kPatience, Pause&& pause = {}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0)) {
            return false;
        }
        pause(left);
    }
    return true;
}

} // namespace vorn::test
