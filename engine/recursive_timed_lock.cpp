/*
 * Grants the lock by owner and depth, with a short-held mutex guarding that state and a queue of
 * tickets deciding who is next.
 */
#include "engine/recursive_timed_lock.h"

#include <algorithm>

namespace vorn {

bool RecursiveTimedLock::try_lock_for(std::chrono::milliseconds wait) {
    std::unique_lock guard(mutex);
    const std::thread::id self = std::this_thread::get_id();
    if (depth > 0 && owner == self) {
        ++depth;
        return true;
    }
    // A free lock with threads still queued is not taken at once; the newcomer queues behind them.
    if (depth > 0 || !waiting.empty()) {
        const std::uint64_t ticket = nextTicket++;
        waiting.push_back(ticket);
        const bool turn =
            changed.wait_for(guard, wait, [&] { return depth == 0 && waiting.front() == ticket; });
        // The ticket goes on success and timeout alike; left at the front, it would block every
        // later waiter.
        waiting.erase(std::find(waiting.begin(), waiting.end(), ticket));
        if (!turn) {
            // The thread behind may be first now, with the lock free.
            guard.unlock();
            changed.notify_all();
            return false;
        }
    }
    owner = self;
    depth = 1;
    return true;
}

void RecursiveTimedLock::unlock() {
    {
        const std::lock_guard guard(mutex);
        if (--depth > 0) {
            return;
        }
        owner = std::thread::id();
    }
    // All are woken because only the thread with the front ticket can proceed, and notify_one
    // might pick another.
    changed.notify_all();
}

} // namespace vorn
