/*
 * Feeds hand-built interface lists to BroadcastInterfaceNames and compares the names it returns,
 * order included, so results don't depend on the interfaces of the machine running the test. Each
 * table row gives entries and the expected names; FakeInterfaceList turns the entries into linked
 * ifaddrs nodes, and the test body passes the head of that list on.
 */
#include "engine/posix/broadcast_interfaces.h"

#include <gtest/gtest.h>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

struct Entry {
    std::string name;
    unsigned flags;
    int family; // AF_UNSPEC: no address at all
};

// An ordinary link that is up and has carrier; rows about a missing or different flag spell out
// their own set.
constexpr unsigned kUpBroadcast = IFF_UP | IFF_BROADCAST | IFF_RUNNING;

// A getifaddrs list built from entries; it owns the names and addresses the nodes point at.
class FakeInterfaceList {
public:
    explicit FakeInterfaceList(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            names.push_back(entry.name);
            // Value-initialized, so all but the family set below stays zero.
            addresses.emplace_back();
            sockaddr_storage& address = addresses.back();
            address.ss_family = static_cast<sa_family_t>(entry.family);
            ifaddrs node{};
            node.ifa_name = names.back().data();
            node.ifa_flags = entry.flags;
            node.ifa_addr = entry.family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&address);
            nodes.push_back(node);
        }
        // Linked once all nodes exist; the last keeps the null ifa_next from its initialization.
        // Writing i + 1 < size() also holds for an empty list, where size() - 1 would wrap.
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            nodes[i].ifa_next = &nodes[i + 1];
        }
    }

    // Null for no entries, which is how an empty list is passed. The nodes live only as long as
    // this object.
    [[nodiscard]] const ifaddrs* Head() const { return nodes.empty() ? nullptr : &nodes.front(); }

private:
    // Deques, because push_back leaves earlier elements where they are. In a vector, growth would
    // move them and leave ifa_name, ifa_addr and ifa_next dangling.
    std::deque<std::string> names;
    std::deque<sockaddr_storage> addresses;
    std::deque<ifaddrs> nodes;
};

struct ListCase {
    friend void PrintTo(const ListCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::vector<Entry> entries;
    std::vector<std::string> expected;
};

class BroadcastInterfaceNamesTest : public testing::TestWithParam<ListCase> {};

TEST_P(BroadcastInterfaceNamesTest, KeepsIpv4InterfacesThatCanBroadcast) {
    const FakeInterfaceList list(GetParam().entries);
    EXPECT_EQ(BroadcastInterfaceNames(list.Head()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BroadcastInterfaceNamesTest,
    testing::ValuesIn(std::vector<ListCase>{
        {"EmptyList", {}, {}},
        {"TwoLinksInListOrder",
         {{"wlan0", kUpBroadcast, AF_INET}, {"eth1", kUpBroadcast, AF_INET}},
         {"wlan0", "eth1"}},
        {"UpWithoutCarrierCounts", {{"eth0", IFF_UP | IFF_BROADCAST, AF_INET}}, {"eth0"}},
        {"LoopbackLeftOut",
         {{"lo", IFF_UP | IFF_LOOPBACK | IFF_RUNNING, AF_INET}, {"eth0", kUpBroadcast, AF_INET}},
         {"eth0"}},
        {"DownLeftOut", {{"eth0", IFF_BROADCAST, AF_INET}}, {}},
        {"PointToPointLeftOut", {{"tun0", IFF_UP | IFF_POINTOPOINT | IFF_RUNNING, AF_INET}}, {}},
        {"Ipv6AddressLeftOut", {{"eth0", kUpBroadcast, AF_INET6}}, {}},
        {"LinkWithoutAddressLeftOut",
         {{"eth0", kUpBroadcast, AF_PACKET}, {"eth1", kUpBroadcast, AF_UNSPEC}},
         {}},
        {"TwoAddressesOnOneLinkOnce",
         {{"eth0", kUpBroadcast, AF_INET}, {"eth0", kUpBroadcast, AF_INET}},
         {"eth0"}},
        {"AddressLabelIsItsLink",
         {{"eth0", kUpBroadcast, AF_INET}, {"eth0:1", kUpBroadcast, AF_INET}},
         {"eth0"}},
    }),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn
