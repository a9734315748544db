#include "engine/engine.h"
#include "tests/engine/loopback_peer.h"
#include "tests/stress/process_threads.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <thread>

namespace vorn::test {

namespace {

// A count that one thread raises and another waits for: spinning a while first, so that the waiter
// goes on within moments of the raise, then asleep.
class Milestone {
public:
    void Reach(int value) {
        reached.store(value, std::memory_order_release);
        reached.notify_all();
    }
    void AwaitAtLeast(int value) const {
        for (int spin = 0; spin < kSpinLimit; ++spin) {
            if (reached.load(std::memory_order_acquire) >= value) {
                return;
            }
        }
        for (int now = reached.load(std::memory_order_acquire); now < value;
             now = reached.load(std::memory_order_acquire)) {
            reached.wait(now, std::memory_order_acquire);
        }
    }

private:
    static constexpr int kSpinLimit = 1 << 20;
    std::atomic<int> reached{-1};
};

// Busy for a few moments, longer or shorter from round to round, so that the Stops of the rounds
// land at every point of the Start beside them.
void Stagger(int round) {
    volatile int sink = 0;
    for (int i = 0; i < (round % 64) * 16; ++i) {
        sink = sink + i;
    }
}

// Each round, this thread calls Start while another calls Stop on an idle engine that is stopped; the
// other is let go just before the Start. Every call returns, every Start begins a run (the Stop
// either came first and found nothing, or ended that run), and once the rounds are over no receive
// thread is left and the engine still receives.
TEST(StartStopRaceStressTest, StartAndStopOnTwoThreadsAlwaysReturn) {
    constexpr int kRounds = 2000;
    // Declared first, so that it outlives the engine's run.
    NotificationRecorder counter;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    engine.RegisterCallBack(&NotificationRecorder::Record);

    Milestone released;
    Milestone stopped;
    std::thread stopper([&] {
        for (int round = 0; round < kRounds; ++round) {
            released.AwaitAtLeast(round);
            Stagger(round);
            engine.Stop();
            stopped.Reach(round);
        }
        released.AwaitAtLeast(kRounds);
    });
    // Counted with the other thread waiting, so that whatever threads the run-time starts along with
    // the first one exist already.
    const std::size_t threadsBetweenRuns = ProcessThreads();
    int refused = 0;
    int completed = 0;
    for (int round = 0; round < kRounds; ++round) {
        released.Reach(round);
        if (!engine.Start()) {
            ++refused;
        }
        stopped.AwaitAtLeast(round);
        // The run of a Start that came after the Stop is still going.
        engine.Stop();
        ++completed;
    }
    const bool threadsSettled = ThreadsSettleAt(threadsBetweenRuns);
    released.Reach(kRounds);
    stopper.join();

    EXPECT_EQ(completed, kRounds);
    EXPECT_EQ(refused, 0);
    EXPECT_NE(threadsBetweenRuns, 0u);
    EXPECT_TRUE(threadsSettled) << ProcessThreads() << " threads, " << threadsBetweenRuns
                                << " between the runs";
    ASSERT_TRUE(engine.Start());
    const LoopbackPeer module;
    ASSERT_TRUE(module.SendTo(engine.BoundPort(), AnswerOf(1)));
    EXPECT_TRUE(counter.WaitForCount(VORN_NOTIFY_RESPONSE, 1));
    engine.Stop();
}

} // namespace
} // namespace vorn::test
