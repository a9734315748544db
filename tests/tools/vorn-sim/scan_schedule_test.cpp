/*
 * Checks when the answers to a scan fall due. A ScanSchedule is made for a number of modules and a
 * spread; AddRound starts a pass over the module indices, and TakeDue hands out those due by the
 * given time and removes them. The tests pass the time in, so none of them waits.
 */
#include "tools/vorn-sim/scan_schedule.h"

#include <gtest/gtest.h>

namespace vornsim {
namespace {

using namespace std::chrono_literals;
using Clock = ScanSchedule::Clock;

// An hour past the clock's epoch, so a default time point cannot pass for a due time.
const Clock::time_point kStart = Clock::time_point{} + 1h;

TEST(ScanScheduleTest, BurstMakesTheWholeFieldDueAtOnce) {
    ScanSchedule schedule(5, 0ms);
    ASSERT_TRUE(schedule.AddRound(kStart));
    EXPECT_EQ(schedule.NextDue(), kStart);
    EXPECT_EQ(schedule.TakeDue(kStart, 100), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(schedule.NextDue());
}

TEST(ScanScheduleTest, TakesAtMostTheLimit) {
    ScanSchedule schedule(5, 0ms);
    ASSERT_TRUE(schedule.AddRound(kStart));
    EXPECT_EQ(schedule.TakeDue(kStart, 2), (std::vector<std::size_t>{0, 1}));
    // What the limit held back stays due and comes first in the next call.
    EXPECT_EQ(schedule.TakeDue(kStart, 2), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(schedule.TakeDue(kStart, 2), (std::vector<std::size_t>{4}));
    EXPECT_TRUE(schedule.TakeDue(kStart, 2).empty());
}

TEST(ScanScheduleTest, SpreadsAnswersEvenlyOverTheSpread) {
    ScanSchedule schedule(4, 100ms);
    ASSERT_TRUE(schedule.AddRound(kStart));
    EXPECT_EQ(schedule.TakeDue(kStart, 100), (std::vector<std::size_t>{0}));
    // 100 ms over 4 modules is a step of 25 ms: due at 0, 25, 50 and 75 ms, none at 100.
    EXPECT_EQ(schedule.NextDue(), kStart + 25ms);
    EXPECT_TRUE(schedule.TakeDue(kStart + 24ms, 100).empty());
    EXPECT_EQ(schedule.TakeDue(kStart + 50ms, 100), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(schedule.NextDue(), kStart + 75ms);
    EXPECT_EQ(schedule.TakeDue(kStart + 1s, 100), (std::vector<std::size_t>{3}));
    EXPECT_FALSE(schedule.NextDue());
}

TEST(ScanScheduleTest, RoundsRunSideBySide) {
    ScanSchedule schedule(2, 10ms);
    ASSERT_TRUE(schedule.AddRound(kStart));
    ASSERT_TRUE(schedule.AddRound(kStart + 2ms));
    // With 5 ms steps the rounds are due at 0 and 5 ms, and at 2 and 7 ms, so index 0 comes once
    // from each.
    EXPECT_EQ(schedule.TakeDue(kStart + 2ms, 100), (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(schedule.NextDue(), kStart + 5ms);
    EXPECT_EQ(schedule.TakeDue(kStart + 7ms, 100), (std::vector<std::size_t>{1, 1}));
}

TEST(ScanScheduleTest, RefusesRoundsBeyondTheLimit) {
    ScanSchedule schedule(3, 1s);
    for (std::size_t i = 0; i < ScanSchedule::kMaxRounds; ++i) {
        ASSERT_TRUE(schedule.AddRound(kStart));
    }
    EXPECT_FALSE(schedule.AddRound(kStart));
    EXPECT_EQ(schedule.TakeDue(kStart + 2s, 1000).size(), 3 * ScanSchedule::kMaxRounds);
    // Taking the last answers of the old rounds has made room again.
    EXPECT_TRUE(schedule.AddRound(kStart + 2s));
}

TEST(ScanScheduleTest, AnEmptyFieldNeverHasAnythingDue) {
    ScanSchedule schedule(0, 0ms);
    // The round is accepted although it has no answers to give.
    EXPECT_TRUE(schedule.AddRound(kStart));
    EXPECT_FALSE(schedule.NextDue());
    EXPECT_TRUE(schedule.TakeDue(kStart, 10).empty());
}

} // namespace
} // namespace vornsim
