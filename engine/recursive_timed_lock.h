// A lock that the thread holding it may take again, taken with a bounded wait. Each successful
// try_lock_for is matched by one unlock on the same thread. The members carry the standard names so
// that std::unique_lock can drive it.
//
// It stands in for std::recursive_timed_mutex, whose timed wait (pthread_mutex_clocklock) the thread
// sanitizer of this toolchain cannot see: it would report every unlock as wrong and miss real races
// on what the lock guards. A mutex and a condition variable are visible to it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorn {

class RecursiveTimedLock {
public:
    [[nodiscard]] bool try_lock_for(std::chrono::milliseconds wait);
    void unlock();

private:
    std::mutex mutex;
    std::condition_variable released;
    std::thread::id owner;
    unsigned depth = 0;
};

} // namespace vorn
