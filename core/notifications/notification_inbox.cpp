/*
 * Collects codes under a lock until the window thread takes them all in one go. The wakePending
 * flag, guarded by the same lock, links Post and Take: the first post sets it and taking resets
 * it.
 */
#include "core/notifications/notification_inbox.h"

#include <vorn/vorn.h>

#include <utility>

void AppendRun(NotificationRuns& runs, std::int32_t code, std::size_t count) {
    if (count == 0) {
        return;
    }
    if (!runs.empty() && runs.back().code == code) {
        runs.back().count += count;
    } else {
        runs.push_back({code, count});
    }
}

bool NotificationInbox::Post(std::int32_t code) {
    const std::lock_guard guard(lock);
    AppendRun(runs, code, 1);
    // The exchange returns the old flag, so only the post that changes it from false to true gives
    // true.
    return !std::exchange(wakePending, true);
}

NotificationRuns NotificationInbox::Take() {
    const std::lock_guard guard(lock);
    // Resetting the flag and emptying the runs under one lock means that a later post always asks
    // for a new wake-up.
    wakePending = false;
    return std::exchange(runs, {});
}

std::size_t NotificationInbox::DropAnswers() {
    const std::lock_guard guard(lock);
    NotificationRuns kept;
    std::size_t dropped = 0;
    for (const NotificationRun& run : runs) {
        if (run.code == VORN_NOTIFY_RESPONSE) {
            dropped += run.count;
        } else {
            AppendRun(kept, run.code, run.count);
        }
    }
    runs = std::move(kept);
    return dropped;
}

void NotificationInbox::Clear() {
    const std::lock_guard guard(lock);
    runs.clear();
    wakePending = false;
}
