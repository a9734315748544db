/*
 * Passes codes from the thread that calls Notify to the one in WaitNext, oldest first, through a
 * single deque that is touched only under its mutex.
 */
#include "tools/vornctl/notification_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vornctl {

namespace {

struct QueueState {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::int32_t> codes;
};

QueueState& State() {
    static QueueState state;
    return state;
}

} // namespace

void NotificationQueue::Notify(std::int32_t code) {
    QueueState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        state.codes.push_back(code);
    }
    // Woken after the lock is released, so the waiting thread does not run into a held mutex.
    state.arrived.notify_one();
}

std::optional<std::int32_t> NotificationQueue::WaitNext(std::chrono::steady_clock::time_point deadline) {
    QueueState& state = State();
    std::unique_lock lock(state.mutex);
    // The condition is tested before waiting, so a queued code is returned even when the deadline
    // has passed; a spurious wake-up goes back to waiting.
    if (!state.arrived.wait_until(lock, deadline, [&state] { return !state.codes.empty(); })) {
        return std::nullopt;
    }
    const std::int32_t code = state.codes.front();
    state.codes.pop_front();
    return code;
}

void NotificationQueue::Clear() {
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    state.codes.clear();
}

} // namespace vornctl
