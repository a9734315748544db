#include "engine/engine.h"
#include "engine/wire_classify.h"
#include "engine/wire_parse.h"
#include "tests/engine/loopback_peer.h"
#include "tests/stress/answer_feeder.h"
#include "tests/support/notification_recorder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vorn::test {
namespace {

constexpr std::uint16_t kAnswers = 20000;

// The index that AnswerOf wrote into the record's MAC, when the whole record is the one that
// answer gives; nothing for a record that came out torn or mixed.
std::optional<std::uint16_t> IntactIndex(const VORN_ModuleScanResponseType& record) {
    const auto index = static_cast<std::uint16_t>(record.mac[4] << 8 | record.mac[5]);
    const std::string answer = AnswerOf(index);
    const VORN_ModuleScanResponseType expected =
        ParseAnswer(DatagramText(reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()));
    if (std::memcmp(&record, &expected, sizeof record) != 0) {
        return std::nullopt;
    }
    return index;
}

// What one fetching thread took, in the order it took it.
struct Fetched {
    std::vector<std::uint16_t> indices;
    std::uint64_t torn = 0;

    void Take(const VORN_ModuleScanResponseType& record) {
        if (const auto index = IntactIndex(record)) {
            indices.push_back(*index);
        } else {
            ++torn;
        }
    }
};

enum class FunctionFetches { No, Yes };

struct FetchCase {
    friend void PrintTo(const FetchCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    // Whether the notification function takes every second answer itself, inside the drain.
    FunctionFetches functionFetches;
};

class DrainFetchStressTest : public testing::TestWithParam<FetchCase> {};

// A second thread fetches without pause while the receive thread drains bursts of answers. Every
// answer is fetched exactly once, whole, and each thread sees them in arrival order.
TEST_P(DrainFetchStressTest, EveryAnswerFetchedOnceWholeAndInOrder) {
    Engine engine{0, INADDR_LOOPBACK, INADDR_LOOPBACK};
    ASSERT_NE(engine.BoundPort(), 0);
    NotificationRecorder counter;
    Fetched byFunction;
    std::uint64_t notified = 0;
    const FunctionFetches functionFetches = GetParam().functionFetches;
    counter.SetHook([&](std::int32_t) {
        if (functionFetches == FunctionFetches::Yes && ++notified % 2 == 0) {
            VORN_ModuleScanResponseType record;
            if (engine.GetResponse(record)) {
                byFunction.Take(record);
            }
        }
    });
    engine.RegisterCallBack(&NotificationRecorder::Record);
    ASSERT_TRUE(engine.Start());

    std::atomic<bool> allNotified{false};
    Fetched bySecondThread;
    std::thread fetcher([&] {
        VORN_ModuleScanResponseType record;
        for (;;) {
            // Read before fetching: once every answer was notified, an empty queue means done.
            const bool last = allNotified;
            if (engine.GetResponse(record)) {
                bySecondThread.Take(record);
            } else if (last) {
                return;
            } else {
                std::this_thread::yield();
            }
        }
    });

    AnswerFeeder feeder(engine.BoundPort(), counter, 128, kAnswers);
    const bool arrived = counter.WaitForCount(VORN_NOTIFY_RESPONSE, kAnswers);
    allNotified = true;
    fetcher.join();
    engine.Stop();
    ASSERT_TRUE(arrived);

    EXPECT_EQ(bySecondThread.torn + byFunction.torn, 0u);
    for (const Fetched* fetched : {&bySecondThread, &byFunction}) {
        for (std::size_t i = 1; i < fetched->indices.size(); ++i) {
            ASSERT_LT(fetched->indices[i - 1], fetched->indices[i]) << "at " << i;
        }
    }
    std::set<std::uint16_t> all(bySecondThread.indices.begin(), bySecondThread.indices.end());
    all.insert(byFunction.indices.begin(), byFunction.indices.end());
    EXPECT_EQ(bySecondThread.indices.size() + byFunction.indices.size(), kAnswers);
    EXPECT_EQ(all.size(), kAnswers);
    EXPECT_FALSE(bySecondThread.indices.empty());
    if (functionFetches == FunctionFetches::Yes) {
        EXPECT_FALSE(byFunction.indices.empty());
    }
    VORN_ModuleScanResponseType record;
    EXPECT_FALSE(engine.GetResponse(record));
}

INSTANTIATE_TEST_SUITE_P(Rows, DrainFetchStressTest,
                         testing::ValuesIn(std::vector<FetchCase>{
                             {"SecondThreadAlone", FunctionFetches::No},
                             {"SecondThreadAndNotificationFunction", FunctionFetches::Yes},
                         }),
                         [](const testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
