#include "core/notifications/notification_backlog.h"

bool NotificationBacklog::Add(std::int32_t code) {
    codes.push_back(code);
    if (slicePending) {
        return false;
    }
    slicePending = true;
    return true;
}

bool NotificationBacklog::RunSlice(Clock::duration budget, const Dispatch& dispatch) {
    // Codes that arrive during a nested event loop of a dispatch schedule a slice of their own.
    slicePending = false;
    const Clock::time_point end = Clock::now() + budget;
    while (!codes.empty()) {
        const std::int32_t code = codes.front();
        codes.pop_front();
        dispatch(code);
        if (Clock::now() >= end) {
            break;
        }
    }
    if (codes.empty() || slicePending) {
        return false;
    }
    slicePending = true;
    return true;
}

void NotificationBacklog::Clear() {
    codes.clear();
}
