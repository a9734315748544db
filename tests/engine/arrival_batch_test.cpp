#include "engine/arrival_batch.h"

#include "engine/wire_parse.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/loopback_receiver.h"
#include "tests/engine/record_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::test {
namespace {

constexpr MacAddress kRefusedMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0xCC};

class ArrivalBatchTest : public LoopbackReceiverTest {
protected:
    void Send(const std::string& datagram) {
        ASSERT_TRUE(peer.SendTo(port, datagram));
        ASSERT_TRUE(Waiting());
    }

    // The index of the next arrival, which must be an answer.
    std::optional<std::uint16_t> NextAnswerIndex() {
        const ArrivalBatch::Arrival* arrival = batch.Next();
        if (arrival == nullptr || arrival->kind != DatagramKind::Answer) {
            return std::nullopt;
        }
        return IndexOf(arrival->answer);
    }

    ArrivalBatch batch{Engine::kLongestDatagram};
};

// What the engine queues of each datagram, read as the wire readers read it; a scan request counts as
// received but gives nothing.
TEST_F(ArrivalBatchTest, EachDatagramIsReadByItsKind) {
    const std::string answer = AnswerOf(5);
    Send(std::string("Module Scan", sizeof "Module Scan"));
    Send(answer);
    Send("Invalid Password: 00-30-11-AA-BB-CC");
    Send("Reconfigured: 00-30-11-AA-BB-CC");
    ASSERT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 4u);

    const ArrivalBatch::Arrival* arrival = batch.Next();
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->kind, DatagramKind::Answer);
    EXPECT_EQ(DifferingBytes(arrival->answer, ParseAnswer(answer.c_str())), "");
    arrival = batch.Next();
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->kind, DatagramKind::InvalidPassword);
    EXPECT_EQ(arrival->mac, kRefusedMac);
    arrival = batch.Next();
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->kind, DatagramKind::Reconfigured);
    EXPECT_EQ(batch.Next(), nullptr);
}

TEST_F(ArrivalBatchTest, ArrivalsNotHandedOutStayForLater) {
    Send(AnswerOf(1));
    Send(AnswerOf(2));
    Send(AnswerOf(3));
    ASSERT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 3u);
    ASSERT_EQ(NextAnswerIndex(), 1);

    // Another answer arrives, but the two held come first and nothing held is overwritten.
    Send(AnswerOf(4));
    EXPECT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 0u);
    EXPECT_EQ(NextAnswerIndex(), 2);
    EXPECT_EQ(NextAnswerIndex(), 3);
    EXPECT_EQ(batch.Next(), nullptr);
    EXPECT_EQ(batch.Receive(socket.Get(), DatagramBatch::kCapacity), 1u);
    EXPECT_EQ(NextAnswerIndex(), 4);
    EXPECT_EQ(batch.Next(), nullptr);
}

} // namespace
} // namespace vorn::test
