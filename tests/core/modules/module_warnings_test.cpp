/*
 * Checks the warnings given to listed modules, alone and as a list, and the texts made from them.
 * ModuleWarningsOf judges one record by its own fields, by the counts in ListedAddresses and by
 * the station's networks, so the records must be added to ListedAddresses before it is asked.
 * ListWarningsOf takes the whole list and returns one set of warnings per record, in the same
 * order. Results are compared as vectors, so the order of the warnings matters as much as their
 * presence.
 */
#include "core/modules/module_warnings.h"

#include "core/modules/module_table.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using W = ModuleWarning;

constexpr std::uint32_t kMask24 = Address(255, 255, 255, 0);

// A station on 198.51.100.1/24 with its loopback interface.
const StationNetworks kStation = std::vector<platform::StationInterface>{
    {Address(198, 51, 100, 1), kMask24},
    {Address(127, 0, 0, 1), Address(255, 0, 0, 0)},
};

struct WarningCase {
    const char* name;
    VORN_ModuleScanResponseType record;
    std::vector<ModuleWarning> expected;
};

// Returns the builder, not the record, so that callers can still chain a MAC or a DHCP state
// before Build.
RecordBuilder Module(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway) {
    return std::move(RecordBuilder().Ip(ip).SubnetMask(mask).Gateway(gateway));
}

const WarningCase kWarningCases[] = {
    {"Clean", Module(Address(198, 51, 100, 20), kMask24, Address(198, 51, 100, 1)).Build(), {}},
    {"GatewayNotSet", Module(Address(198, 51, 100, 20), kMask24, 0).Build(), {}},
    {"StationAddress", Module(Address(198, 51, 100, 1), kMask24, 0).Build(), {W::StationAddress}},
    {"StationLoopbackAddress",
     Module(Address(127, 0, 0, 1), Address(255, 0, 0, 0), 0).Build(),
     {W::StationAddress}},
    {"OutsideStationSubnets",
     Module(Address(198, 18, 0, 10), Address(255, 254, 0, 0), 0).Build(),
     {W::OutsideStationSubnets}},
    {"MaskWithAHole",
     Module(Address(198, 51, 100, 20), Address(255, 0, 255, 0), Address(10, 0, 0, 1)).Build(),
     {W::InvalidMask}},
    {"ZeroMask", Module(Address(198, 51, 100, 20), 0, 0).Build(), {W::InvalidMask}},
    {"GatewayOutsideSubnet",
     Module(Address(198, 51, 100, 20), kMask24, Address(198, 51, 101, 1)).Build(),
     {W::GatewayOutsideSubnet}},
    {"Unconfigured", Module(0, kMask24, 0).Build(), {W::OutsideStationSubnets, W::Unconfigured}},
    {"NetworkAddress", Module(Address(198, 51, 100, 0), kMask24, 0).Build(), {W::NetworkOrBroadcastAddress}},
    {"BroadcastAddress",
     Module(Address(198, 51, 100, 255), kMask24, 0).Build(),
     {W::NetworkOrBroadcastAddress}},
    {"BroadcastAddress30",
     Module(Address(198, 51, 100, 7), Address(255, 255, 255, 252), 0).Build(),
     {W::NetworkOrBroadcastAddress}},
    {"EvenAddress31", Module(Address(198, 51, 100, 8), Address(255, 255, 255, 254), 0).Build(), {}},
    {"Prefix32", Module(Address(198, 51, 100, 9), Address(255, 255, 255, 255), 0).Build(), {}},
    {"AllInOrder",
     Module(0, Address(255, 0, 255, 0), Address(10, 0, 0, 1)).Build(),
     {W::OutsideStationSubnets, W::InvalidMask, W::Unconfigured}},
    {"NothingReported", RecordBuilder().Build(), {}},
    {"NoIpSkipsTheAddressRules",
     RecordBuilder().SubnetMask(Address(255, 0, 255, 0)).Gateway(1).Build(),
     {W::InvalidMask}},
    {"NoMaskSkipsTheSubnetRules",
     RecordBuilder().Ip(Address(198, 51, 100, 0)).Gateway(Address(10, 0, 0, 1)).Build(),
     {}},
    {"NoGatewaySkipsTheGatewayRule",
     RecordBuilder().Ip(Address(198, 51, 100, 20)).SubnetMask(kMask24).Build(),
     {}},
};

class ModuleWarningsTest : public testing::TestWithParam<WarningCase> {};

TEST_P(ModuleWarningsTest, FollowsTheRulesInTheirOrder) {
    ListedAddresses listed;
    // The record is counted once for itself, so a count of one must not be taken for a duplicate.
    listed.Add(GetParam().record);
    EXPECT_EQ(ModuleWarningsOf(GetParam().record, listed, kStation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ModuleWarningsTest, testing::ValuesIn(kWarningCases),
                         [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

// The record has the station's own address, so it would be warned if the interfaces were known; no
// value turns both station rules off.
TEST(ModuleWarningsStationTest, UnknownInterfacesSkipTheStationRules) {
    const VORN_ModuleScanResponseType record = Module(Address(198, 51, 100, 1), kMask24, 0).Build();
    ListedAddresses listed;
    listed.Add(record);
    EXPECT_EQ(ModuleWarningsOf(record, listed, std::nullopt), std::vector<ModuleWarning>{});
}

// An empty list is an answer, not a gap: there is no subnet the address could lie in, so the rule
// applies.
TEST(ModuleWarningsStationTest, NoInterfaceUpLeavesEveryAddressOutside) {
    const VORN_ModuleScanResponseType record = Module(Address(198, 51, 100, 20), kMask24, 0).Build();
    ListedAddresses listed;
    listed.Add(record);
    EXPECT_EQ(ModuleWarningsOf(record, listed, std::vector<platform::StationInterface>{}),
              std::vector<ModuleWarning>{W::OutsideStationSubnets});
}

TEST(ListWarningsTest, ModulesSharingAnAddressAreDuplicatesButUnconfiguredOnesAreNot) {
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(Address(198, 51, 100, 20), kMask24, 0).Mac({2, 0, 0, 0, 0, 1}).Build(),
        Module(Address(198, 51, 100, 21), kMask24, 0).Mac({2, 0, 0, 0, 0, 2}).Build(),
        Module(Address(198, 51, 100, 20), kMask24, 0).Mac({2, 0, 0, 0, 0, 3}).Build(),
        Module(0, kMask24, 0).Mac({2, 0, 0, 0, 0, 4}).Build(),
        Module(0, kMask24, 0).Mac({2, 0, 0, 0, 0, 5}).Build(),
        // The address bytes without the flag count for nothing.
        RecordBuilder().SubnetMask(kMask24).Mac({2, 0, 0, 0, 0, 6}).Build(),
    };
    std::vector<VORN_ModuleScanResponseType> withBytesOnly = records;
    // Build left the flag unset and this sets just the bytes, equal to the second record's
    // address. Counting them would give that record a duplicate warning, where an empty set is
    // expected.
    withBytesOnly.back().ip = Address(198, 51, 100, 21);
    const std::vector<ModuleWarning> unconfigured{W::OutsideStationSubnets, W::Unconfigured};
    EXPECT_EQ(ListWarningsOf(withBytesOnly, kStation),
              (std::vector<std::vector<ModuleWarning>>{
                  {W::DuplicateIp}, {}, {W::DuplicateIp}, unconfigured, unconfigured, {}}));
}

// Answers taken into a module table as a scan brings them, and the warnings of the records it holds.
struct CloneCase {
    const char* name;
    std::vector<VORN_ModuleScanResponseType> answers;
    // One set per record held, so a refused repeat has no entry here.
    std::vector<std::vector<ModuleWarning>> expected;
};

const MacAddress kClonedMac{2, 0, 0, 0, 0, 7};

// Such a record draws no warning by itself as long as the last number is not 0, 1 or 255: those
// would be the network, the station and the broadcast address.
VORN_ModuleScanResponseType Clean(std::uint8_t last, const MacAddress& mac) {
    return Module(Address(198, 51, 100, last), kMask24, 0).Mac(mac).Build();
}

class CloneWarningsTest : public testing::TestWithParam<CloneCase> {};

TEST_P(CloneWarningsTest, EveryCloneOfAMacIsWarned) {
    ModuleTable table;
    for (const VORN_ModuleScanResponseType& answer : GetParam().answers) {
        // The result is dropped because repeats are refused in some cases and that is no failure;
        // the records held show the outcome.
        static_cast<void>(table.Add(answer));
    }
    EXPECT_EQ(ListWarningsOf(table.Records(), kStation), GetParam().expected);
}

// In ThreeClones the third answer repeats the first and is dropped, which leaves three rows that
// are all clones. IdenticalRepeatIsOneCleanRow shows that such a repeat doesn't make its module a
// clone of itself. In ClonesOnOneAddress the DHCP state alone keeps the second answer from being
// dropped as a repeat.
INSTANTIATE_TEST_SUITE_P(
    Scans, CloneWarningsTest,
    testing::ValuesIn(std::vector<CloneCase>{
        {"CloneWithOtherContents",
         {Clean(30, kClonedMac), Clean(21, {2, 0, 0, 0, 0, 2}), Clean(31, kClonedMac)},
         {{W::DuplicateMac}, {}, {W::DuplicateMac}}},
        {"IdenticalRepeatIsOneCleanRow", {Clean(30, kClonedMac), Clean(30, kClonedMac)}, {{}}},
        {"ThreeClones",
         {Clean(30, kClonedMac), Clean(31, kClonedMac), Clean(30, kClonedMac), Clean(32, kClonedMac)},
         {{W::DuplicateMac}, {W::DuplicateMac}, {W::DuplicateMac}}},
        // Clones on one address are duplicates by both rules, in the order of the rules.
        {"ClonesOnOneAddress",
         {Clean(30, kClonedMac),
          Module(Address(198, 51, 100, 30), kMask24, 0).Mac(kClonedMac).Dhcp(0).Build()},
         {{W::DuplicateIp, W::DuplicateMac}, {W::DuplicateIp, W::DuplicateMac}}},
        // Records whose MAC bytes come without the flag name no module and are nobody's clone.
        {"MacBytesWithoutTheFlag",
         {Clean(30, kClonedMac),
          RecordBuilder().MacBytesOnly(kClonedMac).Ip(Address(198, 51, 100, 31)).SubnetMask(kMask24).Build()},
         {{}, {}}},
    }),
    [](const auto& info) { return info.param.name; });

// Add returns how many records now have the address, the new one included. The result 2 therefore
// marks the moment at which an earlier record becomes a duplicate as well. A record without a
// reported address counts nowhere and gives 0.
TEST(ListedAddressesTest, AddTellsWhenAnAddressBecomesShared) {
    ListedAddresses listed;
    EXPECT_EQ(listed.Add(RecordBuilder().Ip(Address(10, 0, 0, 1)).Build()), 1);
    EXPECT_EQ(listed.Add(RecordBuilder().Ip(Address(10, 0, 0, 2)).Build()), 1);
    EXPECT_EQ(listed.Add(RecordBuilder().Ip(Address(10, 0, 0, 1)).Build()), 2);
    EXPECT_EQ(listed.Add(RecordBuilder().Build()), 0);
    EXPECT_EQ(listed.CountOf(Address(10, 0, 0, 1)), 2);
    listed.Clear();
    EXPECT_EQ(listed.CountOf(Address(10, 0, 0, 1)), 0);
}

struct AnotherModuleCase {
    const char* name;
    std::uint32_t ip;
    bool expected;
};

// The module whose address is being chosen; the MAC tells its own record from the others.
const MacAddress kSelf{2, 0, 0, 0, 0, 1};

const AnotherModuleCase kAnotherModuleCases[] = {
    {"AnothersAddress", Address(10, 0, 0, 2), true},
    {"ItsOwnCurrentAddress", Address(10, 0, 0, 1), false},
    {"AnUnusedAddress", Address(10, 0, 0, 3), false},
    {"UnconfiguredIsNobodys", 0, false},
    {"UnreportedAddressBytes", Address(10, 0, 0, 9), false},
};

class AddressOfAnotherModuleTest : public testing::TestWithParam<AnotherModuleCase> {};

TEST_P(AddressOfAnotherModuleTest, LooksAtTheOtherListedModules) {
    VORN_ModuleScanResponseType unreported = RecordBuilder().Mac({2, 0, 0, 0, 0, 4}).Build();
    // Set after Build, so the address bytes are there while the record still counts as having
    // reported none.
    unreported.ip = Address(10, 0, 0, 9);
    const std::vector<VORN_ModuleScanResponseType> listed{
        RecordBuilder().Ip(Address(10, 0, 0, 1)).Mac(kSelf).Build(),
        RecordBuilder().Ip(Address(10, 0, 0, 2)).Mac({2, 0, 0, 0, 0, 2}).Build(),
        RecordBuilder().Ip(0).Mac({2, 0, 0, 0, 0, 3}).Build(),
        unreported,
    };
    EXPECT_EQ(IsAddressOfAnotherModule(GetParam().ip, kSelf, listed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressOfAnotherModuleTest, testing::ValuesIn(kAnotherModuleCases),
                         [](const testing::TestParamInfo<AnotherModuleCase>& info) {
                             return info.param.name;
                         });

TEST(WarningTextsTest, TokensAndReasonsFollowTheWarningOrder) {
    // Passing the full list fixes the token of each warning and the order of the rules in one
    // comparison.
    EXPECT_EQ(WarningTokensText(kModuleWarnings),
              "duplicate-ip duplicate-mac station-address outside-station-subnets invalid-mask "
              "gateway-outside-subnet "
              "unconfigured network-or-broadcast-address not-answering");
    const std::vector<ModuleWarning> two{W::InvalidMask, W::Unconfigured};
    // Reasons are joined by line breaks and tokens by spaces, with no separator after the last.
    EXPECT_EQ(WarningReasonsText(two), std::string(WarningReason(W::InvalidMask)) + "\n" +
                                           std::string(WarningReason(W::Unconfigured)));
    EXPECT_EQ(WarningTokensText({}), "");
}

} // namespace
