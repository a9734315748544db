#include "engine/engine.h"
#include "tests/stress/answer_feeder.h"
#include "tests/stress/process_threads.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <cstdint>

namespace vorn::test {
namespace {

// Every run receives, delivers only while it runs, and leaves in its queue exactly the answers it
// notified; no run leaves a thread behind.
TEST(StartStopStressTest, ThousandCyclesWithAnswersArriving) {
    constexpr int kCycles = 1000;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    NotificationRecorder counter;
    std::atomic<bool> running{false};
    std::atomic<std::uint64_t> outsideRun{0};
    counter.SetHook([&](std::int32_t) {
        if (!running) {
            ++outsideRun;
        }
    });
    engine.RegisterCallBack(&NotificationRecorder::Record);

    AnswerFeeder feeder(engine.BoundPort(), counter, 64);
    // Counted once the feeder runs and no run does, so that whatever threads the run-time starts
    // for its own use exist already.
    const std::size_t threadsBetweenRuns = ProcessThreads();
    int completed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::uint64_t before = counter.Count(VORN_NOTIFY_RESPONSE);
        running = true;
        ASSERT_TRUE(engine.Start()) << "cycle " << cycle;
        ASSERT_TRUE(counter.WaitForCount(VORN_NOTIFY_RESPONSE, before + 1)) << "cycle " << cycle;
        engine.Stop();
        running = false;

        const std::uint64_t notified = counter.Count(VORN_NOTIFY_RESPONSE) - before;
        std::uint64_t queued = 0;
        VORN_ModuleScanResponseType record;
        while (engine.GetResponse(record)) {
            ++queued;
        }
        ASSERT_EQ(queued, notified) << "cycle " << cycle;
        ++completed;
    }
    const bool threadsSettled = ThreadsSettleAt(threadsBetweenRuns);
    feeder.Stop();

    EXPECT_EQ(completed, kCycles);
    EXPECT_EQ(outsideRun, 0u);
    EXPECT_EQ(counter.Count(0), 0u);
    EXPECT_GE(feeder.Sent(), static_cast<std::uint64_t>(kCycles));
    EXPECT_NE(threadsBetweenRuns, 0u);
    EXPECT_TRUE(threadsSettled) << ProcessThreads() << " threads, " << threadsBetweenRuns
                                << " before the runs";
}

} // namespace
} // namespace vorn::test
