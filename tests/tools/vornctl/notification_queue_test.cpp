/*
 * Checks a queue of integer codes that is reached through static calls, so the whole process
 * shares it and each test has to start and finish with it empty. Codes go in through Notify, from
 * the test's own thread or another, and come out one at a time through WaitNext, which gives
 * nothing when no code is there by its deadline.
 */
#include "tools/vornctl/notification_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace vornctl {
namespace {

using Clock = std::chrono::steady_clock;

class NotificationQueueTest : public testing::Test {
protected:
    void SetUp() override { NotificationQueue::Clear(); }
    void TearDown() override { NotificationQueue::Clear(); }

    // Far enough that only a lost code would reach it.
    static Clock::time_point Later() { return Clock::now() + std::chrono::minutes(1); }
};

TEST_F(NotificationQueueTest, CodesFromAnotherThreadArriveInOrder) {
    std::thread engine([] {
        for (const std::int32_t code : {1, 1, 3, 2}) {
            NotificationQueue::Notify(code);
        }
    });
    std::vector<std::int32_t> taken;
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::int32_t> code = NotificationQueue::WaitNext(Later());
        ASSERT_TRUE(code);
        taken.push_back(*code);
    }
    engine.join();
    EXPECT_EQ(taken, (std::vector<std::int32_t>{1, 1, 3, 2}));
}

TEST_F(NotificationQueueTest, NothingHasComeByAPassedDeadline) {
    EXPECT_EQ(NotificationQueue::WaitNext(Clock::now() - std::chrono::seconds(1)), std::nullopt);
}

TEST_F(NotificationQueueTest, ACodeAlreadyQueuedIsTakenAfterTheDeadline) {
    NotificationQueue::Notify(2);
    // The deadline passed a second ago, yet the code counts: what is queued goes before what the
    // clock says.
    EXPECT_EQ(NotificationQueue::WaitNext(Clock::now() - std::chrono::seconds(1)), 2);
}

TEST_F(NotificationQueueTest, ClearDropsWhatWasNotTaken) {
    NotificationQueue::Notify(1);
    NotificationQueue::Notify(3);
    NotificationQueue::Clear();
    NotificationQueue::Notify(2);
    EXPECT_EQ(NotificationQueue::WaitNext(Later()), 2);
    // A deadline of now does not wait; it shows that neither 1 nor 3 is left behind the 2.
    EXPECT_EQ(NotificationQueue::WaitNext(Clock::now()), std::nullopt);
}

} // namespace
} // namespace vornctl
