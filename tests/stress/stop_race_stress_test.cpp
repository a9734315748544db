/*
 * Races a stop of the engine against a notification already under way, over many cycles. A feeder
 * keeps answers coming while the hook holds the first notification of each run between two gates:
 * one tells the test thread that the hook is inside, the other lets the hook go on just before
 * Stop. Atomics shared by both threads then show whether a hook was still running or entered late.
 */
#include "engine/engine.h"
#include "tests/stress/answer_feeder.h"
#include "tests/support/gate.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vorn::test {
namespace {

enum class AlsoStops { No, Yes };

struct RaceCase {
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const RaceCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    // Whether the notification function asks for the stop itself, at the moment the caller does.
    AlsoStops alsoStops;
};

class StopRaceStressTest : public testing::TestWithParam<RaceCase> {};

// Each cycle holds a notification until the caller is about to stop, then lets it go on fetching
// while Stop runs. Stop returns only once no notification function runs, and none runs after it.
TEST_P(StopRaceStressTest, NoNotificationRunsOnceStopReturned) {
    constexpr int kCycles = 1000;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    NotificationRecorder counter;

    std::atomic<int> inFlight{0};
    std::atomic<bool> stopReturned{false};
    std::atomic<std::uint64_t> afterStop{0};
    std::atomic<bool> firstOfCycle{true};
    std::unique_ptr<Gate> entered;
    std::unique_ptr<Gate> stopping;
    std::atomic<std::uint64_t> fetchedInNotifications{0};
    const AlsoStops alsoStops = GetParam().alsoStops;
    counter.SetHook([&](std::int32_t) {
        ++inFlight;
        if (stopReturned) {
            ++afterStop;
        }
        // The exchange lets one notification per cycle through to the gates; later ones skip them.
        if (firstOfCycle.exchange(false)) {
            entered->Open();
            EXPECT_TRUE(stopping->Wait());
            if (alsoStops == AlsoStops::Yes) {
                // Runs inside the notification the caller's Stop waits for, so waiting here for
                // that notification to end would deadlock.
                engine.Stop();
            }
        }
        VORN_ModuleScanResponseType record;
        if (engine.GetResponse(record)) {
            ++fetchedInNotifications;
        }
        --inFlight;
    });
    engine.RegisterCallBack(&NotificationRecorder::Record);

    AnswerFeeder feeder(engine.BoundPort(), counter, 64);
    int completed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        // The hook reads these pointers without a lock, so they are replaced only between runs,
        // before Start.
        entered = std::make_unique<Gate>();
        stopping = std::make_unique<Gate>();
        firstOfCycle = true;
        // Cleared before Start, or the new run's notifications would count as late.
        stopReturned = false;
        ASSERT_TRUE(engine.Start()) << "cycle " << cycle;
        ASSERT_TRUE(entered->Wait()) << "cycle " << cycle;
        stopping->Open();
        engine.Stop();
        stopReturned = true;
        ASSERT_EQ(inFlight, 0) << "cycle " << cycle;
        ++completed;
    }
    feeder.Stop();

    EXPECT_EQ(completed, kCycles);
    EXPECT_EQ(afterStop, 0u);
    // Each cycle's held notification should fetch one record, so 1000 cycles give at least 1000.
    EXPECT_GE(fetchedInNotifications, static_cast<std::uint64_t>(kCycles));
}

// The row names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, StopRaceStressTest,
                         testing::ValuesIn(std::vector<RaceCase>{
                             {"CallerStops", AlsoStops::No},
                             {"CallerAndNotificationFunctionStop", AlsoStops::Yes},
                         }),
                         [](const testing::TestParamInfo<RaceCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
