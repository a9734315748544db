#include "os_error.h"
#include "tests/engine/engine_fixture.h"

#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace vorn::test {
namespace {

// Whether its buffers are left untouched is engine_failed_take_test's.
TEST_F(LoopbackEngineTest, BeforeAnyStartQueuesAreEmptyAndRemovingFromThemSucceeds) {
    EXPECT_EQ(NextIndex(), std::nullopt);
    MacAddress mac{};
    EXPECT_FALSE(engine.GetInvPswdMacId(mac));
    // Removal from an empty queue counts as success, while reading from one fails. The removal
    // returns false when another thread holds the lock.
    EXPECT_TRUE(engine.RemoveFirstInvPswdMacId());
}

TEST_F(LoopbackEngineTest, StopWithoutStartLeavesEngineReadyToStart) {
    engine.Stop();
    ASSERT_TRUE(engine.Start());
    Send(AnswerOf(1));
    ASSERT_TRUE(notifications.WaitFor(1));
    EXPECT_EQ(NextIndex(), 1);
}

TEST_F(RunningEngineTest, SecondStartWhileRunningChangesNothing) {
    Send(AnswerOf(2));
    ASSERT_TRUE(notifications.WaitFor(1));

    // Start refuses while a run is going on and must then leave the queues alone; a start that
    // succeeds empties them.
    EXPECT_FALSE(engine.Start());
    EXPECT_EQ(NextIndex(), 2);
}

TEST_F(RunningEngineTest, QueuesKeptAfterStopAndEmptiedByNextStart) {
    Send(AnswerOf(3));
    Send(AnswerOf(4));
    Send("Invalid Password: 00-30-11-AA-BB-CC");
    ASSERT_TRUE(notifications.WaitFor(3));
    engine.Stop();

    // Takes answer 3 and leaves 4 queued, so that the next Start has an answer as well as a MAC to
    // discard.
    EXPECT_EQ(NextIndex(), 3);
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(NextIndex(), std::nullopt);
    MacAddress mac{};
    EXPECT_FALSE(engine.GetInvPswdMacId(mac));

    Send(AnswerOf(5));
    // Three codes came from the first run and the recorder keeps them across the restart, so the
    // next one is the fourth.
    ASSERT_TRUE(notifications.WaitFor(4));
    EXPECT_EQ(NextIndex(), 5);
}

TEST_F(RunningEngineTest, NotificationFunctionMayStopTheEngine) {
    // The hook runs on the receive thread, so this Stop can't wait for the run to end without
    // waiting for itself.
    notifications.SetHook([this](std::int32_t) { engine.Stop(); });
    Send(AnswerOf(6));
    ASSERT_TRUE(notifications.WaitFor(1));

    // The run ends by itself once the function has returned; Stop here only waits for that.
    engine.Stop();
    // With the hook still in place, answer 7 would stop the new run as well.
    notifications.SetHook(nullptr);
    ASSERT_TRUE(engine.Start());
    Send(AnswerOf(7));
    ASSERT_TRUE(notifications.WaitFor(2));
    EXPECT_EQ(NextIndex(), 7);
}

TEST_F(RunningEngineTest, NotificationFunctionMayStopAndTheNextStartJoinsTheEndedRun) {
    notifications.SetHook([this](std::int32_t) { engine.Stop(); });
    Send(AnswerOf(8));
    ASSERT_TRUE(notifications.WaitFor(1));
    notifications.SetHook(nullptr);

    // Without a Stop from this thread, a start has to wait for the old run to be over.
    ASSERT_TRUE(WaitUntil([this] { return engine.Start(); }));
    Send(AnswerOf(9));
    ASSERT_TRUE(notifications.WaitFor(2));
    EXPECT_EQ(NextIndex(), 9);
}

TEST(EngineTeardownTest, DestroyingARunningEngineEndsItsRunAndFreesThePort) {
    NotificationRecorder notifications;
    auto engine = std::make_unique<Engine>(0, kLoopbackAddress, kLoopbackAddress);
    const std::uint16_t port = engine->BoundPort();
    ASSERT_NE(port, 0);
    engine->RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_TRUE(engine->Start());
    LoopbackPeer module;
    ASSERT_TRUE(module.SendTo(port, AnswerOf(1)));
    ASSERT_TRUE(notifications.WaitFor(1));

    engine.reset();

    // BoundPort is 0 for an engine that couldn't bind, so getting the same port back shows that
    // the first socket was closed.
    Engine again(port, kLoopbackAddress, kLoopbackAddress);
    EXPECT_EQ(again.BoundPort(), port);
}

TEST(EngineSocketTest, PortAlreadyTakenFailsEachSendWithThatReason) {
    const LoopbackPeer holder;
    ASSERT_NE(holder.Port(), 0);
    Engine engine(holder.Port(), kLoopbackAddress, kLoopbackAddress);

    EXPECT_EQ(engine.BoundPort(), 0);
    // An engine without a socket still starts; the missing port shows up when something is sent.
    EXPECT_TRUE(engine.Start());
    // Cleared before the call, so that the reason read afterwards comes from this send.
    SetLastOsError(0);
    EXPECT_FALSE(engine.SendModuleScan());
    EXPECT_EQ(LastOsError(), kPortTakenReason);
    SetLastOsError(0);
    EXPECT_FALSE(engine.SendConfigure(ExampleRequest()));
    EXPECT_EQ(LastOsError(), kPortTakenReason);
    engine.Stop();
}

enum class FreedBefore { Start, Send };

struct FreedPortCase {
    friend void PrintTo(const FreedPortCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    FreedBefore freedBefore;
};

class FreedPortTest : public testing::TestWithParam<FreedPortCase> {};

// The program that held the port ends: the next Start or send sets the socket up, the send goes out
// and the running engine receives on the socket.
TEST_P(FreedPortTest, NextStartOrSendTakesThePortAndTheRunReceives) {
    auto holder = std::make_unique<LoopbackPeer>();
    const std::uint16_t port = holder->Port();
    ASSERT_NE(port, 0);
    NotificationRecorder notifications;
    Engine engine(port, kLoopbackAddress, kLoopbackAddress);
    engine.RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_EQ(engine.BoundPort(), 0);

    if (GetParam().freedBefore == FreedBefore::Start) {
        holder.reset();
        ASSERT_TRUE(engine.Start());
        EXPECT_EQ(engine.BoundPort(), port);
    } else {
        // The run begins without a socket, and the first send fails because the holder still has
        // the port.
        ASSERT_TRUE(engine.Start());
        EXPECT_FALSE(engine.SendModuleScan());
        holder.reset();
    }
    // When the port was freed during the run, this send is what binds it; in the other case Start
    // already has.
    EXPECT_TRUE(engine.SendModuleScan());
    EXPECT_EQ(engine.BoundPort(), port);

    const LoopbackPeer module;
    ASSERT_TRUE(module.SendTo(port, AnswerOf(4)));
    // The engine's own scan request comes back on loopback too, and is passed over.
    EXPECT_TRUE(notifications.WaitFor(1));
    engine.Stop();
    VORN_ModuleScanResponseType record;
    ASSERT_TRUE(engine.GetResponse(record));
    EXPECT_EQ(IndexOf(record), 4);
}

INSTANTIATE_TEST_SUITE_P(Rows, FreedPortTest,
                         testing::ValuesIn(std::vector<FreedPortCase>{
                             {"BeforeStart", FreedBefore::Start},
                             {"WhileRunning", FreedBefore::Send},
                         }),
                         [](const testing::TestParamInfo<FreedPortCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
