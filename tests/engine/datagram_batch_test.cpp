/*
 * Sends datagrams over loopback and checks what a DatagramBatch takes from the socket and hands
 * out. Receive fills the batch and tells how many datagrams came, then Next gives them one by one
 * until it returns nothing. A batch has to be emptied before the next Receive, which replaces what
 * it held. The datagrams carry their index in the first byte, so the tests can tell which ones
 * came through and in what order.
 */
#include "engine/datagram_batch.h"

#include "tests/engine/loopback_receiver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vorn::test {
namespace {

using testing::ElementsAreArray;

// The limit given to the batch: 1500 bytes are kept, 1501 are dropped.
constexpr std::size_t kLongest = 1500;

// A datagram of size bytes whose first byte is its index; size 0 is the empty datagram.
std::string Datagram(std::uint8_t index, std::size_t size) {
    std::string bytes(size, 'x');
    // An empty datagram has no first byte to carry the index.
    if (size > 0) {
        bytes[0] = static_cast<char>(index);
    }
    return bytes;
}

class DatagramBatchTest : public LoopbackReceiverTest {
protected:
    // A failed ASSERT leaves only this helper; the failure is recorded, but the calling test runs
    // on.
    void Send(std::uint8_t index, std::size_t size) { ASSERT_TRUE(peer.SendTo(port, Datagram(index, size))); }

    // The indices of the datagrams handed out until a Receive finds nothing more.
    std::vector<int> Drain() {
        std::vector<int> indices;
        // The inner loop empties the batch before Receive is called again, or the datagrams still
        // held would be lost.
        while (batch.Receive(socket.Get(), DatagramBatch::kCapacity) > 0) {
            while (const auto datagram = batch.Next()) {
                indices.push_back((*datagram)[0]);
            }
        }
        return indices;
    }

    DatagramBatch batch{kLongest};
};

TEST_F(DatagramBatchTest, NothingWaitingGivesNothing) {
    // With nothing waiting, Receive must return 0 rather than wait for a datagram.
    EXPECT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 0u);
    EXPECT_EQ(batch.Next(), std::nullopt);
}

TEST_F(DatagramBatchTest, MoreThanOneBatchComesInArrivalOrder) {
    // Six more than one batch can hold, so a second Receive is needed to get them all. The index
    // travels in one byte, which bounds how large this count may be.
    constexpr std::size_t kCount = DatagramBatch::kCapacity + 6;
    std::vector<int> sent;
    for (std::size_t i = 0; i < kCount; ++i) {
        Send(static_cast<std::uint8_t>(i), 40);
        sent.push_back(static_cast<int>(i));
    }
    ASSERT_TRUE(Waiting());

    // The first batch is full, which says that the socket may hold more.
    EXPECT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), DatagramBatch::kCapacity);
    std::vector<int> indices;
    // Emptied here first because Drain begins with a Receive.
    while (const auto datagram = batch.Next()) {
        indices.push_back((*datagram)[0]);
    }
    const std::vector<int> rest = Drain();
    indices.insert(indices.end(), rest.begin(), rest.end());
    // Compares order as well as content, across the border between the two batches.
    EXPECT_THAT(indices, ElementsAreArray(sent));
}

TEST_F(DatagramBatchTest, AReceiveReplacesWhatTheOneBeforeHeld) {
    Send(1, 10);
    Send(2, 10);
    Send(3, 10);
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 3u);
    // Takes one of the three and leaves two in the batch.
    ASSERT_EQ((*batch.Next())[0], 1);

    // The two not handed out are gone with the next receive; nothing of them is handed out again.
    Send(4, 10);
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 1u);
    EXPECT_EQ((*batch.Next())[0], 4);
    EXPECT_EQ(batch.Next(), std::nullopt);
}

TEST_F(DatagramBatchTest, HandsOutTheBytesReceived) {
    // The longest datagram that is kept, compared whole, so that a cut at the end would show.
    const std::string datagram = Datagram(7, kLongest);
    ASSERT_TRUE(peer.SendTo(port, datagram));
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 1u);
    const auto received = batch.Next();
    ASSERT_TRUE(received);
    EXPECT_EQ(std::string(received->begin(), received->end()), datagram);
}

struct BatchCase {
    friend void PrintTo(const BatchCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::vector<std::size_t> sizes; // of the datagrams sent, index i with size sizes[i]
    std::vector<int> handedOut;     // the indices handed out, in order
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DatagramSizeInBatchTest : public DatagramBatchTest, public testing::WithParamInterface<BatchCase> {};

TEST_P(DatagramSizeInBatchTest, PassesOverWhatDoesNotFitAndWhatIsEmpty) {
    const BatchCase& row = GetParam();
    for (std::size_t i = 0; i < row.sizes.size(); ++i) {
        Send(static_cast<std::uint8_t>(i), row.sizes[i]);
    }
    ASSERT_TRUE(Waiting());
    // Drain stops reading a batch at the first empty Next, so a dropped datagram must be passed
    // over, not reported as the end. With sizes 0, 100, 0 index 1 still has to come out.
    EXPECT_THAT(Drain(), ElementsAreArray(row.handedOut));
}

// A datagram over the limit is dropped whole, not cut: sizes 100, 1501, 100 give indices 0 and 2.
INSTANTIATE_TEST_SUITE_P(Rows, DatagramSizeInBatchTest,
                         testing::ValuesIn(std::vector<BatchCase>{
                             {"LongestKept", {100, kLongest, 100}, {0, 1, 2}},
                             {"OneByteTooLongDropped", {100, kLongest + 1, 100}, {0, 2}},
                             {"JumboDropped", {9000, 100}, {1}},
                             {"EmptyDropped", {0, 100, 0}, {1}},
                             {"OnlyDroppedOnes", {0, kLongest + 1, 0}, {}},
                         }),
                         [](const testing::TestParamInfo<BatchCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
