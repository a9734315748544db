#include "core/notifications/notification_backlog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr auto kNoTime = NotificationBacklog::Clock::duration::zero();
constexpr auto kAllTheTime = std::chrono::hours(1);

class NotificationBacklogTest : public testing::Test {
protected:
    NotificationBacklog::Dispatch Record() {
        return [this](std::int32_t code) { dispatched.push_back(code); };
    }

    NotificationBacklog backlog;
    std::vector<std::int32_t> dispatched;
};

TEST_F(NotificationBacklogTest, OnlyTheFirstCodeAsksForASlice) {
    EXPECT_TRUE(backlog.Add(1));
    EXPECT_FALSE(backlog.Add(1));
    EXPECT_FALSE(backlog.Add(3));
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 1, 3));
}

TEST_F(NotificationBacklogTest, ASliceWithTimeDispatchesEveryCodeInOrder) {
    ASSERT_TRUE(backlog.Add(1));
    ASSERT_FALSE(backlog.Add(3));
    ASSERT_FALSE(backlog.Add(2));
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 3, 2));

    // Emptied, the next code asks for a slice again.
    EXPECT_TRUE(backlog.Add(1));
}

TEST_F(NotificationBacklogTest, SlicesWhoseTimeIsUpGoOnWhereTheLastStopped) {
    for (std::int32_t code : {1, 2, 3}) {
        (void)backlog.Add(code);
    }
    // Each slice dispatches one code at least, and asks for the next while codes wait.
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1));
    EXPECT_FALSE(backlog.Add(4));
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_FALSE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 2, 3, 4));
}

TEST_F(NotificationBacklogTest, ASliceInANestedLoopGoesOnAfterTheCodeBeingDispatched) {
    for (std::int32_t code : {3, 1, 1}) {
        (void)backlog.Add(code);
    }
    bool nested = false;
    bool nestedAskedForASlice = false;
    bool nestedAskedForMore = true;
    // Code 3 opens a message box: its loop takes in a new code and runs the slice that code asked for.
    const NotificationBacklog::Dispatch dispatch = [&](std::int32_t code) {
        dispatched.push_back(code);
        if (code == 3 && !nested) {
            nested = true;
            nestedAskedForASlice = backlog.Add(2);
            nestedAskedForMore = backlog.RunSlice(kAllTheTime, dispatch);
        }
    };
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, dispatch));
    EXPECT_TRUE(nestedAskedForASlice);
    EXPECT_FALSE(nestedAskedForMore);
    EXPECT_THAT(dispatched, ElementsAre(3, 1, 1, 2));
}

TEST_F(NotificationBacklogTest, ClearedCodesAreNeverDispatched) {
    ASSERT_TRUE(backlog.Add(1));
    ASSERT_FALSE(backlog.Add(2));
    backlog.Clear();

    // The slice asked for before still runs, and finds nothing.
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_TRUE(dispatched.empty());
}

} // namespace
