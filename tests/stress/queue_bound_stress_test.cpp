#include "engine/engine.h"
#include "tests/engine/loopback_peer.h"
#include "tests/stress/answer_feeder.h"
#include "tests/support/gate.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace vorn::test {
namespace {

// How long the queue may take to fill to its bound: a hundred thousand answers through the loopback
// take tens of seconds under the thread sanitizer on a busy machine.
constexpr auto kFillLimit = std::chrono::minutes(3);

// The index of the oldest queued answer once one is queued; nothing after the tests' kPatience.
std::optional<std::uint16_t> AwaitIndex(Engine& engine, NotificationRecorder& counter, std::uint64_t taken) {
    if (!counter.WaitForCount(VORN_NOTIFY_RESPONSE, taken + 1)) {
        return std::nullopt;
    }
    VORN_ModuleScanResponseType record;
    if (!engine.GetResponse(record)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(record.mac[4] << 8 | record.mac[5]);
}

// Answers kBeyond the bound wait in the socket until fetches make room, and a notice behind them is
// read only then: the queue never holds more than its bound, and nothing that waited is lost.
TEST(QueueBoundStressTest, AnswersBeyondTheBoundWaitInTheSocketForRoom) {
    constexpr std::uint64_t kBeyond = 64;
    constexpr std::uint64_t kTotal = Engine::kQueueBound + kBeyond;
    // Declared first, so that it outlives the engine's run.
    NotificationRecorder counter;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    std::atomic<std::uint64_t> taken{0};
    std::atomic<std::int64_t> takenWhenNoticeRead{-1};
    counter.SetHook([&](std::int32_t code) {
        if (code == VORN_NOTIFY_RECONFIGURED) {
            takenWhenNoticeRead = static_cast<std::int64_t>(taken.load());
        }
    });
    engine.RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_TRUE(engine.Start());

    // The feeder keeps `kBeyond` answers ahead of the notifications, so it sends them all only when the
    // queue is full.
    AnswerFeeder feeder(engine.BoundPort(), counter, kBeyond, kTotal);
    ASSERT_TRUE(counter.WaitForCount(VORN_NOTIFY_RESPONSE, Engine::kQueueBound, kFillLimit))
        << counter.Count(VORN_NOTIFY_RESPONSE) << " answers queued";
    ASSERT_TRUE(WaitUntil([&] { return feeder.Sent() == kTotal; })) << feeder.Sent() << " answers sent";
    const LoopbackPeer module;
    ASSERT_TRUE(module.SendTo(engine.BoundPort(), "Reconfigured: 00-30-11-AA-BB-CC"));

    std::uint64_t inOrder = 0;
    for (std::uint64_t i = 0; i < kTotal; ++i) {
        const std::optional<std::uint16_t> index = AwaitIndex(engine, counter, i);
        ASSERT_TRUE(index) << "answer " << i;
        if (*index == static_cast<std::uint16_t>(i)) {
            ++inOrder;
        }
        taken = i + 1;
    }
    EXPECT_TRUE(counter.WaitForCount(VORN_NOTIFY_RECONFIGURED, 1));
    engine.Stop();

    EXPECT_EQ(inOrder, kTotal);
    EXPECT_GE(takenWhenNoticeRead, static_cast<std::int64_t>(kBeyond));
    EXPECT_EQ(counter.Count(VORN_NOTIFY_RESPONSE), kTotal);
}

} // namespace
} // namespace vorn::test
