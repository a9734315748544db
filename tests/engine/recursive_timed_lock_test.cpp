#include "recursive_timed_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace vorn {
namespace {

using namespace std::chrono_literals;

bool TakeAndReleaseElsewhere(RecursiveTimedLock& lock, std::chrono::milliseconds wait) {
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

TEST(RecursiveTimedLockTest, HolderTakesItAgainAndOthersWaitUntilEveryTakeIsReleased) {
    RecursiveTimedLock lock;
    ASSERT_TRUE(lock.try_lock_for(0ms));
    ASSERT_TRUE(lock.try_lock_for(0ms));
    EXPECT_FALSE(TakeAndReleaseElsewhere(lock, 10ms));

    lock.unlock();
    EXPECT_FALSE(TakeAndReleaseElsewhere(lock, 10ms));

    lock.unlock();
    EXPECT_TRUE(TakeAndReleaseElsewhere(lock, 30s));
}

} // namespace
} // namespace vorn
