#include "engine/recursive_timed_lock.h"
#include "tests/engine/lock_elsewhere.h"

#include "tests/engine/thread_state.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vorn {
namespace {

using namespace std::chrono_literals;

using test::TakeAndReleaseElsewhere;

// A thread that releases the lock and asks for it again at once comes after the thread already
// waiting, which gets it.
TEST(RecursiveTimedLockTest, AThreadWaitingGetsItBeforeTheOneThatReleasedItAsksAgain) {
    RecursiveTimedLock lock;
    ASSERT_TRUE(lock.try_lock_for(0ms));
    std::atomic<pid_t> waiter{0};
    std::atomic<bool> waiterTook{false};
    std::thread waiting([&] {
        waiter = ::gettid();
        if (lock.try_lock_for(test::kPatience)) {
            waiterTook = true;
            lock.unlock();
        }
    });
    ASSERT_TRUE(test::WaitUntil([&] { return waiter != 0; }));
    ASSERT_TRUE(test::WaitUntilAsleepOrGone(waiter));

    lock.unlock();
    const bool retaken = lock.try_lock_for(0ms);
    // Taken again only when the waiter had had its turn already.
    const bool waiterBefore = waiterTook;
    if (retaken) {
        lock.unlock();
    }
    waiting.join();

    EXPECT_TRUE(!retaken || waiterBefore);
    EXPECT_TRUE(waiterTook);
    EXPECT_TRUE(TakeAndReleaseElsewhere(lock, test::kPatience));
}

} // namespace
} // namespace vorn
