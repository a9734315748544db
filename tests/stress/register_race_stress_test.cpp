#include "engine/engine.h"
#include "tests/stress/answer_flood.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <cstdint>

namespace vorn::test {
namespace {

// While answers arrive, the function is registered and switched off again, cycle after cycle. Once
// RegisterCallBack(nullptr) has returned, the function is neither entered nor still running.
TEST(RegisterRaceStressTest, NoCallOfTheOldFunctionOnceSwitchedOff) {
    constexpr int kCycles = 1000;
    // Declared first, so that it outlives the engine's run.
    NotificationRecorder counter;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    std::atomic<bool> switchedOff{false};
    std::atomic<std::uint64_t> enteredAfter{0};
    std::atomic<std::uint64_t> leftAfter{0};
    counter.SetHook([&](std::int32_t) {
        if (switchedOff) {
            ++enteredAfter;
        }
        // Long enough for the switch to come while a call is under way.
        VORN_ModuleScanResponseType record;
        while (engine.GetResponse(record)) {
        }
        if (switchedOff) {
            ++leftAfter;
        }
    });
    ASSERT_TRUE(engine.Start());

    // Not paced by the notifications: while they are off, those answers are never counted.
    const AnswerFlood flood(engine.BoundPort(), 1);
    int completed = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::uint64_t before = counter.Count(VORN_NOTIFY_RESPONSE);
        switchedOff = false;
        engine.RegisterCallBack(&NotificationRecorder::Record);
        ASSERT_TRUE(counter.WaitForCount(VORN_NOTIFY_RESPONSE, before + 1)) << "cycle " << cycle;
        engine.RegisterCallBack(nullptr);
        switchedOff = true;
        ++completed;
    }
    engine.Stop();

    EXPECT_EQ(completed, kCycles);
    EXPECT_EQ(enteredAfter, 0u);
    EXPECT_EQ(leftAfter, 0u);
}

} // namespace
} // namespace vorn::test
