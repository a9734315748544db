#include "engine/engine.h"
#include "tests/stress/answer_flood.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <cstdint>

namespace vorn::test {
namespace {

// While the receive thread drains a flood batch after batch, a fetch on another thread whenever an
// answer is queued always gets the lock, and so the answer.
TEST(FetchUnderFloodStressTest, FetchesAreNeverShutOutByTheDrain) {
    constexpr std::uint64_t kFetches = 5000;
    // Declared first, so that it outlives the engine's run.
    NotificationRecorder counter;
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    engine.RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_TRUE(engine.Start());

    const AnswerFlood flood(engine.BoundPort(), 2);
    for (std::uint64_t fetched = 0; fetched < kFetches; ++fetched) {
        // Each notification follows one queued answer, and only this thread takes them: a fetch that
        // gets nothing did not get the lock.
        ASSERT_TRUE(counter.WaitForCount(VORN_NOTIFY_RESPONSE, fetched + 1)) << "fetch " << fetched;
        VORN_ModuleScanResponseType record;
        ASSERT_TRUE(engine.GetResponse(record)) << "fetch " << fetched;
    }
}

} // namespace
} // namespace vorn::test
