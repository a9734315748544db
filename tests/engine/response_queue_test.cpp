#include "engine/response_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// A record whose every byte holds the low bits of its number, so that a record mixed with another or
// left half written shows.
VORN_ModuleScanResponseType Numbered(std::uint32_t number) {
    VORN_ModuleScanResponseType record;
    std::memset(&record, static_cast<int>(number & 0xFF), sizeof record);
    std::memcpy(&record, &number, sizeof number);
    return record;
}

// Runs of pushes and takes, in turn: pushes[i] records queued, then takes[i] taken.
struct QueueCase {
    friend void PrintTo(const QueueCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::vector<std::size_t> pushes;
    std::vector<std::size_t> takes;
};

class ResponseQueueTest : public testing::TestWithParam<QueueCase> {};

TEST_P(ResponseQueueTest, TakesWhatWasQueuedWholeAndInOrder) {
    const QueueCase& row = GetParam();
    ResponseQueue queue;
    std::deque<std::uint32_t> expected;
    std::uint32_t next = 0;
    for (std::size_t run = 0; run < row.pushes.size(); ++run) {
        for (std::size_t i = 0; i < row.pushes[run]; ++i) {
            queue.Push(Numbered(next));
            expected.push_back(next++);
        }
        for (std::size_t i = 0; i < row.takes[run]; ++i) {
            VORN_ModuleScanResponseType taken = Numbered(0xAAAAAAAA);
            const VORN_ModuleScanResponseType before = taken;
            if (expected.empty()) {
                ASSERT_FALSE(queue.Take(taken));
                ASSERT_EQ(std::memcmp(&taken, &before, sizeof taken), 0) << "an empty take wrote the buffer";
                continue;
            }
            ASSERT_TRUE(queue.Take(taken)) << "run " << run << ", take " << i;
            const VORN_ModuleScanResponseType want = Numbered(expected.front());
            ASSERT_EQ(std::memcmp(&taken, &want, sizeof taken), 0) << "record " << expected.front();
            expected.pop_front();
        }
        ASSERT_EQ(queue.Size(), expected.size()) << "after run " << run;
    }
}

// 64 records to a block: the rows cross block edges, empty the queue on and off an edge, and take from
// an empty queue.
INSTANTIATE_TEST_SUITE_P(Rows, ResponseQueueTest,
                         testing::ValuesIn(std::vector<QueueCase>{
                             {"OneAtATime", {1, 1, 1}, {1, 1, 1}},
                             {"TakeFromEmpty", {0, 1}, {1, 2}},
                             {"ThreeBlocksThenDrained", {192}, {192}},
                             {"DrainedOnABlockEdgeThenRefilled", {64, 65}, {64, 65}},
                             {"DrainedInsideABlockThenAcrossTheEdge", {10, 100}, {10, 100}},
                             {"TakesLagBehindPushes", {65, 65, 65, 0}, {63, 63, 63, 9}},
                         }),
                         [](const testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn
