/*
 * Checks NotificationInbox, which collects codes from one thread for another and joins equal
 * neighbours into runs. Post returns true when no wake-up is pending; Take and Clear end that
 * state, so the next Post asks again. The last test posts and takes on two threads at once.
 */
#include "core/notifications/notification_inbox.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(NotificationInbox, OnlyThePostThatFindsNoWakeUpPendingAsksForOne) {
    NotificationInbox inbox;
    EXPECT_TRUE(inbox.Post(1));
    EXPECT_FALSE(inbox.Post(1));
    EXPECT_FALSE(inbox.Post(3));
    EXPECT_FALSE(inbox.Post(1));
    // Only neighbours join: 1, 1, 3, 1 gives three runs, which keeps the order.
    EXPECT_EQ(inbox.Take(), (NotificationRuns{{1, 2}, {3, 1}, {1, 1}}));
    // Taken, the next code wakes the taker again.
    EXPECT_TRUE(inbox.Post(2));
    EXPECT_EQ(inbox.Take(), (NotificationRuns{{2, 1}}));
    EXPECT_TRUE(inbox.Take().empty());
}

TEST(NotificationInbox, DroppedAnswersLeaveTheOtherCodesInOrder) {
    NotificationInbox inbox;
    for (const std::int32_t code : {1, 1, 3, 1, 3, 2, 1}) {
        (void)inbox.Post(code);
    }
    // The four 1s go. The two 3s they separated become neighbours and join into one run.
    EXPECT_EQ(inbox.DropAnswers(), 4u);
    EXPECT_EQ(inbox.Take(), (NotificationRuns{{3, 2}, {2, 1}}));
}

TEST(NotificationInbox, ClearedCodesAreGoneAndTheNextPostWakes) {
    NotificationInbox inbox;
    ASSERT_TRUE(inbox.Post(1));
    inbox.Clear();
    EXPECT_TRUE(inbox.Post(3));
    EXPECT_EQ(inbox.Take(), (NotificationRuns{{3, 1}}));
}

// Codes from another thread while this one takes: none is lost or doubled, and every wake-up asked for
// finds the codes that asked.
TEST(NotificationInbox, CodesFromAnotherThreadArriveWholeAndInOrder) {
    NotificationInbox inbox;
    constexpr int kCodes = 20000;
    int wakeUps = 0;
    std::thread engine([&] {
        for (int i = 0; i < kCodes; ++i) {
            // Every hundredth code is 3, the others are 1.
            if (inbox.Post(i % 100 == 99 ? 3 : 1)) {
                ++wakeUps;
            }
        }
    });
    NotificationRuns all;
    std::size_t taken = 0;
    while (taken < kCodes) {
        for (const NotificationRun& run : inbox.Take()) {
            // A Take may cut a run in two; AppendRun joins the pieces again.
            AppendRun(all, run.code, run.count);
            taken += run.count;
        }
    }
    // wakeUps is a plain int written by the other thread, so it is read only after the join.
    engine.join();
    EXPECT_EQ(taken, static_cast<std::size_t>(kCodes));
    // 20000 codes make 200 blocks of 99 ones and a single 3, which is 400 runs.
    ASSERT_EQ(all.size(), 400u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i], (NotificationRun{i % 2 == 0 ? 1 : 3, i % 2 == 0 ? 99u : 1u})) << i;
    }
    EXPECT_GE(wakeUps, 1);
}

} // namespace
