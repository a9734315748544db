#pragma once

// The engine notifications that reached the main window and wait for their dispatch, oldest first. The
// window takes each posted code in at once and dispatches the waiting ones in slices, one per turn of
// its event loop, each ending once its time is up. A burst of thousands of answers then leaves input,
// timers and painting a turn between two slices instead of holding the loop until the last answer is
// listed. Every code is dispatched exactly once and in the order it came, so one record is still taken
// per code-1 notification. A dispatch may run a nested event loop (a message box) whose slices go on
// with the codes after the one being dispatched. Window thread only.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

class NotificationBacklog {
public:
    using Clock = std::chrono::steady_clock;
    using Dispatch = std::function<void(std::int32_t code)>;

    // Takes a code in; true when no slice is pending, so the window must schedule one.
    [[nodiscard]] bool Add(std::int32_t code);

    // The slice the window scheduled: dispatches waiting codes, oldest first, at least one, until none
    // waits or budget has passed since the slice began. True when codes are left and no slice is
    // pending, so the window must schedule the next.
    [[nodiscard]] bool RunSlice(Clock::duration budget, const Dispatch& dispatch);

    // Forgets every waiting code; a slice still pending finds nothing to do.
    void Clear();

private:
    std::deque<std::int32_t> codes;
    bool slicePending = false;
};
