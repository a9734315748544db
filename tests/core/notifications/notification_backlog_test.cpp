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
    // One code, as a wake-up brings it.
    bool Add(std::int32_t code) { return backlog.Add({{code, 1}}); }

    NotificationBacklog::Dispatch Record() {
        return [this](std::int32_t code) { dispatched.push_back(code); };
    }

    NotificationBacklog backlog;
    std::vector<std::int32_t> dispatched;
};

TEST_F(NotificationBacklogTest, OnlyTheFirstCodeAsksForASlice) {
    EXPECT_TRUE(Add(1));
    EXPECT_FALSE(Add(1));
    EXPECT_FALSE(Add(3));
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 1, 3));
}

TEST_F(NotificationBacklogTest, ASliceWithTimeDispatchesEveryCodeInOrder) {
    ASSERT_TRUE(Add(1));
    ASSERT_FALSE(Add(3));
    ASSERT_FALSE(Add(2));
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 3, 2));

    // Emptied, the next code asks for a slice again.
    EXPECT_TRUE(Add(1));
}

TEST_F(NotificationBacklogTest, SlicesWhoseTimeIsUpGoOnWhereTheLastStopped) {
    for (std::int32_t code : {1, 2, 3}) {
        (void)Add(code);
    }
    // Each slice dispatches one code at least, and asks for the next while codes wait.
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1));
    EXPECT_FALSE(Add(4));
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_FALSE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 2, 3, 4));
}

TEST_F(NotificationBacklogTest, ASliceInANestedLoopGoesOnAfterTheCodeBeingDispatched) {
    for (std::int32_t code : {3, 1, 1}) {
        (void)Add(code);
    }
    bool nested = false;
    bool nestedAskedForASlice = false;
    bool nestedAskedForMore = true;
    // Code 3 opens a message box: its loop takes in a new code and runs the slice that code asked for.
    const NotificationBacklog::Dispatch dispatch = [&](std::int32_t code) {
        dispatched.push_back(code);
        if (code == 3 && !nested) {
            nested = true;
            nestedAskedForASlice = backlog.Add({{2, 1}});
            nestedAskedForMore = backlog.RunSlice(kAllTheTime, dispatch);
        }
    };
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, dispatch));
    EXPECT_TRUE(nestedAskedForASlice);
    EXPECT_FALSE(nestedAskedForMore);
    EXPECT_THAT(dispatched, ElementsAre(3, 1, 1, 2));
}

TEST_F(NotificationBacklogTest, ClearedCodesAreNeverDispatched) {
    ASSERT_TRUE(Add(1));
    ASSERT_FALSE(Add(2));
    backlog.Clear();

    // The slice asked for before still runs, and finds nothing.
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_TRUE(dispatched.empty());
}

// A burst's run of answers is as many codes, each dispatched once, in order with the codes around it.
TEST_F(NotificationBacklogTest, ARunIsDispatchedOneCodeAtATime) {
    ASSERT_TRUE(backlog.Add({{1, 3}, {2, 1}}));
    EXPECT_FALSE(backlog.Add({{2, 1}, {1, 2}}));
    EXPECT_TRUE(backlog.RunSlice(kNoTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1));
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(1, 1, 1, 2, 2, 1, 1));
}

TEST_F(NotificationBacklogTest, NothingTakenAsksForNoSlice) {
    EXPECT_FALSE(backlog.Add({}));
    EXPECT_FALSE(backlog.Add({{1, 0}}));
}

// A new scan: the answers of the one before are dropped, reports and rescans keep their turn.
TEST_F(NotificationBacklogTest, DroppedAnswersLeaveTheOtherCodesInOrder) {
    ASSERT_TRUE(backlog.Add({{1, 500}, {3, 1}, {1, 2}, {3, 1}, {2, 1}, {1, 7}}));
    EXPECT_EQ(backlog.DropAnswers(), 509u);
    EXPECT_FALSE(backlog.RunSlice(kAllTheTime, Record()));
    EXPECT_THAT(dispatched, ElementsAre(3, 3, 2));
}

} // namespace
