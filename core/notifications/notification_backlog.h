// The engine notifications that reached the main window and wait for their dispatch, oldest first. The
// window takes the codes of each wake-up in at once and dispatches the waiting ones in slices, one per
// turn of its event loop, each ending once its time is up. A burst of thousands of answers then leaves
// input, timers and painting a turn between two slices instead of holding the loop until the last
// answer is listed. Every code is dispatched exactly once and in the order it came, so one record is
// still taken per code-1 notification; runs of one code are kept as counts. A dispatch may run a
// nested event loop (a message box) whose slices go on with the codes after the one being dispatched.
// Window thread only.
#pragma once

#include "core/notifications/notification_inbox.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

class NotificationBacklog {
public:
    using Clock = std::chrono::steady_clock;
    using Dispatch = std::function<void(std::int32_t code)>;

    // The longest slice that leaves the window's event loop turning often enough for input and
    // painting to feel immediate.
    static constexpr Clock::duration kSlice = std::chrono::milliseconds(8);

    // Takes codes in; true when some came and no slice is pending, so the window must schedule one.
    [[nodiscard]] bool Add(const NotificationRuns& runs);

    // The slice the window scheduled: dispatches waiting codes, oldest first, at least one, until none
    // waits or budget has passed since the slice began. True when codes are left and no slice is
    // pending, so the window must schedule the next.
    [[nodiscard]] bool RunSlice(Clock::duration budget, const Dispatch& dispatch);

    // Forgets the answers (code 1) waiting, as a new scan does with those of the scan before; the
    // other codes stay in their order. How many were dropped.
    std::size_t DropAnswers();

    // Forgets every waiting code; a slice still pending finds nothing to do.
    void Clear();

private:
    std::deque<NotificationRun> runs;
    bool slicePending = false;
};
