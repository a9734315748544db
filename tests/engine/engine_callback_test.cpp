#include "tests/engine/engine_fixture.h"
#include "tests/engine/thread_state.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace vorn::test {
namespace {

// The index of the oldest queued answer once one is queued; nothing after the tests' kPatience. An
// answer is queued under the lock, so once it can be fetched its drain, notification included, is
// over.
std::optional<std::uint16_t> AwaitIndex(Engine& engine) {
    VORN_ModuleScanResponseType record;
    if (!WaitUntil([&] { return engine.GetResponse(record); })) {
        return std::nullopt;
    }
    return IndexOf(record);
}

// A notification held on the receive thread while another thread switches notifications off: the
// switch returns only after the call under way has returned.
TEST_F(RunningEngineTest, SwitchingOffWaitsForTheCallUnderWay) {
    std::atomic<int> order{0};
    std::atomic<int> callLeft{0};
    std::atomic<int> switchReturned{0};
    notifications.SetHook([&](std::int32_t) {
        entered.Open();
        EXPECT_TRUE(release.Wait());
        callLeft = ++order;
    });
    Send(AnswerOf(1));
    ASSERT_TRUE(entered.Wait());

    std::atomic<pid_t> switcher{0};
    std::thread switching([&] {
        switcher = ::gettid();
        engine.RegisterCallBack(nullptr);
        switchReturned = ++order;
    });
    ASSERT_TRUE(WaitUntil([&] { return switcher != 0; }));
    ASSERT_TRUE(WaitUntilAsleepOrGone(switcher));
    release.Open();
    switching.join();

    EXPECT_EQ(callLeft, 1);
    EXPECT_EQ(switchReturned, 2);
    Send(AnswerOf(2));
    EXPECT_EQ(AwaitIndex(engine), 1);
    EXPECT_EQ(AwaitIndex(engine), 2);
    EXPECT_EQ(notifications.Codes().size(), 1u);
}

// The notification function switching notifications off from the receive thread is not held up by
// its own call, and is not called again.
TEST_F(RunningEngineTest, NotificationFunctionMaySwitchItselfOff) {
    std::atomic<int> calls{0};
    notifications.SetHook([&](std::int32_t) {
        ++calls;
        EXPECT_EQ(engine.RegisterCallBack(nullptr), nullptr);
    });
    Send(AnswerOf(1));
    Send(AnswerOf(2));
    EXPECT_EQ(AwaitIndex(engine), 1);
    EXPECT_EQ(AwaitIndex(engine), 2);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace vorn::test
