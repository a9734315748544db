/*
 * Passes codes between threads through a deque under a mutex, with a condition variable to wake
 * the taker.
 */
#include "bench/scan/code_queue.h"

void CodeQueue::Post(std::int32_t code) {
    {
        const std::lock_guard guard(mutex);
        codes.push_back(code);
    }
    posted.notify_one();
}

std::optional<std::int32_t> CodeQueue::Take() {
    std::unique_lock guard(mutex);
    posted.wait(guard, [this] { return closed || !codes.empty(); });
    // Woken with nothing queued means closed; codes still queued at Close are handed out first.
    if (codes.empty()) {
        return std::nullopt;
    }
    const std::int32_t code = codes.front();
    codes.pop_front();
    return code;
}

void CodeQueue::Close() {
    {
        const std::lock_guard guard(mutex);
        closed = true;
    }
    posted.notify_one();
}
