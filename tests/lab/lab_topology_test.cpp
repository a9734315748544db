// The lab as the engine sees it from the station: nothing but the pairs to its fields, a limited
// broadcast that reaches the first field alone, and links that a test can take down and up.
#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/support/udp_peer.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;
constexpr std::uint16_t kPort = 3250;

// Absence is shown by markers: a datagram sent later over a way known to work must be the first to
// arrive, which spares waiting for a timeout.
class LabTopologyTest : public testing::Test {
protected:
    void SetUp() override {
        std::optional<LabEnvironment> read = ReadLabEnvironment();
        ASSERT_TRUE(read) << "run through scripts/lab";
        // The tests index fields 0 and 1 without checking, so the lab has to be run with exactly
        // two fields.
        ASSERT_EQ(read->fields.size(), 2u);
        environment = *read;
    }

    // The first datagram that arrives, as text.
    static std::string FirstArrival(const UdpPeer& peer) {
        // A timeout turns into a readable text, so a failed comparison says that nothing came.
        const std::optional<PeerDatagram> datagram = peer.Receive(kPatience);
        return datagram ? datagram->bytes : "(nothing)";
    }

    // Gives -1 when the tool cannot be started or does not finish in time, so callers need only
    // compare with 0.
    static int Ip(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"ip"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::optional<ChildProcess> ip = ChildProcess::Start(command);
        return ip ? ip->WaitForExit(kPatience).value_or(-1) : -1;
    }

    LabEnvironment environment;
};

TEST_F(LabTopologyTest, EveryNamespaceHoldsOnlyLoopbackAndItsPairs) {
    // The exact list is compared, so an interface leaking in from the host would show here.
    EXPECT_EQ(InterfaceNames(environment.station), (std::vector<std::string>{"field1", "field2", "lo"}));
    for (const LabField& field : environment.fields) {
        EXPECT_EQ(InterfaceNames(field.namespaceName), (std::vector<std::string>{"lo", "station"}))
            << field.namespaceName;
    }
}

TEST_F(LabTopologyTest, StationBroadcastReachesTheFirstFieldOnly) {
    // Port 0 lets the system choose one; this socket only sends.
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, 0);
    const std::optional<UdpPeer> field1 =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[0].namespaceName);
    const std::optional<UdpPeer> field2 =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[1].namespaceName);
    ASSERT_TRUE(station && field1 && field2);

    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, "broadcast"));
    // Had the broadcast gone out towards field 2, it would arrive there before this marker.
    ASSERT_TRUE(station->SendTo(AddressValue(environment.fields[1].address), kPort, "marker"));

    const std::optional<PeerDatagram> arrived = field1->Receive(kPatience);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->bytes, "broadcast");
    EXPECT_EQ(arrived->destination, kBroadcast);
    // The source is the station's address on the first pair, which shows the way the broadcast
    // took.
    EXPECT_EQ(arrived->source, AddressValue(environment.fields[0].stationAddress));
    EXPECT_EQ(FirstArrival(*field2), "marker");
}

TEST_F(LabTopologyTest, FieldBroadcastReachesTheStationOnly) {
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, kPort);
    const std::optional<UdpPeer> field1 =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[0].namespaceName);
    const std::optional<UdpPeer> field2 = UdpPeer::Open(kAnyAddress, 0, environment.fields[1].namespaceName);
    ASSERT_TRUE(station && field1 && field2);

    ASSERT_TRUE(field2->SendTo(kBroadcast, kPort, "from field 2"));
    const std::optional<PeerDatagram> arrived = station->Receive(kPatience);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->bytes, "from field 2");
    EXPECT_EQ(arrived->source, AddressValue(environment.fields[1].address));
    // Sent only after the station holds the broadcast. Had that also reached field 1, FirstArrival
    // would return it in place of the marker.
    ASSERT_TRUE(station->SendTo(AddressValue(environment.fields[0].address), kPort, "marker"));
    EXPECT_EQ(FirstArrival(*field1), "marker");
}

TEST_F(LabTopologyTest, LinkDownStopsTheBroadcastAndLinkUpBringsItBack) {
    const std::optional<UdpPeer> station = UdpPeer::Open(kAnyAddress, 0);
    const std::optional<UdpPeer> field1 =
        UdpPeer::Open(kAnyAddress, kPort, environment.fields[0].namespaceName);
    ASSERT_TRUE(station && field1);
    const std::string& link = environment.fields[0].stationInterface;

    ASSERT_EQ(Ip({"-n", environment.station, "link", "set", link, "down"}), 0);
    // With the link down the station has no way left for a broadcast, so the send itself fails and
    // nothing is kept for later.
    EXPECT_FALSE(station->SendTo(kBroadcast, kPort, "while down"));
    ASSERT_EQ(Ip({"-n", environment.station, "link", "set", link, "up"}), 0);
    // The route over the pair comes back with the link; a field listener confirms that the way is open.
    ASSERT_EQ(Ip({"-n", environment.station, "route", "replace", "default", "dev", link}), 0);
    ASSERT_TRUE(station->SendTo(kBroadcast, kPort, "after up"));
    // As the first arrival it also proves that "while down" did not get through late.
    EXPECT_EQ(FirstArrival(*field1), "after up");
}

} // namespace
} // namespace lab
