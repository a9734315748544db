// Asks for a lock from another thread, for tests of who may hold it.
#pragma once

#include "engine/recursive_timed_lock.h"
#include "tests/support/wait_until.h"

#include <chrono>
#include <future>

namespace vorn::test {

// True when another thread got the lock within the wait; it releases it at once.
inline bool TakeAndReleaseElsewhere(RecursiveTimedLock& lock, std::chrono::milliseconds wait) {
    return std::async(std::launch::async,
                      [&] {
                          const bool taken = lock.try_lock_for(wait);
                          if (taken) {
                              lock.unlock();
                          }
                          return taken;
                      })
        .get();
}

} // namespace vorn::test
