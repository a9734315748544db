#include "recursive_timed_lock.h"

namespace vorn {

bool RecursiveTimedLock::try_lock_for(std::chrono::milliseconds wait) {
    std::unique_lock guard(mutex);
    const std::thread::id self = std::this_thread::get_id();
    if (depth > 0 && owner == self) {
        ++depth;
        return true;
    }
    if (!released.wait_for(guard, wait, [this] { return depth == 0; })) {
        return false;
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
    released.notify_one();
}

} // namespace vorn
