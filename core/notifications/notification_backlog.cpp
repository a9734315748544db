/*
 * Holds waiting codes as runs and dispatches them one by one within a time budget. Add and
 * RunSlice share slicePending, so that at most one of them asks the window for the next slice.
 */
#include "core/notifications/notification_backlog.h"

#include <vorn/vorn.h>

bool NotificationBacklog::Add(const NotificationRuns& taken) {
    for (const NotificationRun& run : taken) {
        if (!runs.empty() && runs.back().code == run.code) {
            runs.back().count += run.count;
        } else if (run.count > 0) {
            // Empty runs are never stored, so the decrement in RunSlice cannot wrap below zero.
            runs.push_back(run);
        }
    }
    if (runs.empty() || slicePending) {
        return false;
    }
    slicePending = true;
    return true;
}

bool NotificationBacklog::RunSlice(Clock::duration budget, const Dispatch& dispatch) {
    // Codes that arrive during a nested event loop of a dispatch schedule a slice of their own.
    slicePending = false;
    const Clock::time_point end = Clock::now() + budget;
    while (!runs.empty()) {
        const std::int32_t code = runs.front().code;
        // The code is taken off before its dispatch, because a nested slice may change runs and
        // must not dispatch it again.
        if (--runs.front().count == 0) {
            runs.pop_front();
        }
        dispatch(code);
        if (Clock::now() >= end) {
            break;
        }
    }
    if (runs.empty() || slicePending) {
        return false;
    }
    slicePending = true;
    return true;
}

std::size_t NotificationBacklog::DropAnswers() {
    std::deque<NotificationRun> kept;
    std::size_t dropped = 0;
    for (const NotificationRun& run : runs) {
        if (run.code == VORN_NOTIFY_RESPONSE) {
            dropped += run.count;
            continue;
        }
        // Runs that become neighbours are joined: code 2 once, code 1 five times, code 2 once
        // leaves code 2 twice and returns 5.
        if (!kept.empty() && kept.back().code == run.code) {
            kept.back().count += run.count;
        } else {
            kept.push_back(run);
        }
    }
    runs = std::move(kept);
    return dropped;
}

void NotificationBacklog::Clear() {
    runs.clear();
}
