/*
 * Checks that the lock counts its holder's takes: after two takes another thread still fails to
 * get it within 10 ms, also after the first unlock, and succeeds after the second.
 */
#include "engine/recursive_timed_lock.h"
#include "tests/engine/lock_elsewhere.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vorn {
namespace {

using namespace std::chrono_literals;

using test::TakeAndReleaseElsewhere;

TEST(RecursiveTimedLockTest, HolderTakesItAgainAndOthersWaitUntilEveryTakeIsReleased) {
    RecursiveTimedLock lock;
    ASSERT_TRUE(lock.try_lock_for(0ms));
    ASSERT_TRUE(lock.try_lock_for(0ms));
    EXPECT_FALSE(TakeAndReleaseElsewhere(lock, 10ms));

    lock.unlock();
    EXPECT_FALSE(TakeAndReleaseElsewhere(lock, 10ms));

    lock.unlock();
    EXPECT_TRUE(TakeAndReleaseElsewhere(lock, test::kPatience));
}

} // namespace
} // namespace vorn
