/*
 * Table-driven tests of three IPv4 rules: whether a mask is well formed, whether a gateway lies
 * outside the subnet of an address, and whether an address is a network or broadcast address. Each
 * table row becomes one GoogleTest test named after its first field. Both address rules share a
 * row type and must answer false when the mask is malformed or zero.
 */
#include "core/modules/address_rules.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The name becomes part of the test's name, so names must be unique within a table and hold only
// letters and digits.
struct MaskCase {
    const char* name;
    std::uint32_t mask;
    bool valid;
};

const MaskCase kMaskCases[] = {
    {"Zero", Address(0, 0, 0, 0), false},
    {"Prefix1", Address(128, 0, 0, 0), true},
    {"Prefix24", Address(255, 255, 255, 0), true},
    {"Prefix31", Address(255, 255, 255, 254), true},
    {"Prefix32", Address(255, 255, 255, 255), true},
    {"HoleInTheMiddle", Address(255, 0, 255, 0), false},
    {"HoleInTheLastBit", Address(255, 255, 255, 253), false},
    {"HoleInTheFirstBit", Address(127, 255, 255, 255), false},
    {"OnesAtTheBottom", Address(0, 0, 0, 255), false},
    {"LowestBitAlone", Address(0, 0, 0, 1), false},
};

class SubnetMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(SubnetMaskTest, IsARunOfOnesThenZeros) {
    EXPECT_EQ(IsValidSubnetMask(GetParam().mask), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Masks, SubnetMaskTest, testing::ValuesIn(kMaskCases),
                         [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

struct AddressCase {
    const char* name;
    std::uint32_t ip;
    std::uint32_t mask;
    std::uint32_t other; // the gateway
    bool expected;
};

const AddressCase kGatewayCases[] = {
    {"Inside", Address(192, 168, 0, 10), Address(255, 255, 255, 0), Address(192, 168, 0, 1), false},
    {"Outside", Address(192, 168, 0, 10), Address(255, 255, 255, 0), Address(192, 168, 1, 1), true},
    {"NotSet", Address(192, 168, 0, 10), Address(255, 255, 255, 0), Address(0, 0, 0, 0), false},
    {"JustAboveTheSubnet", Address(10, 0, 0, 1), Address(255, 255, 255, 252), Address(10, 0, 0, 4), true},
    {"SubnetsBroadcastAddress", Address(10, 0, 0, 1), Address(255, 255, 255, 252), Address(10, 0, 0, 3),
     false},
    {"Prefix31Partner", Address(10, 0, 0, 4), Address(255, 255, 255, 254), Address(10, 0, 0, 5), false},
    {"Prefix32Itself", Address(10, 0, 0, 4), Address(255, 255, 255, 255), Address(10, 0, 0, 4), false},
    {"Prefix32Any", Address(10, 0, 0, 4), Address(255, 255, 255, 255), Address(10, 0, 0, 5), true},
    {"InvalidMaskGivesNoSubnet", Address(10, 0, 0, 4), Address(255, 0, 255, 0), Address(11, 0, 0, 5), false},
    {"ZeroMaskGivesNoSubnet", Address(10, 0, 0, 4), Address(0, 0, 0, 0), Address(11, 0, 0, 5), false},
};

class GatewayOutsideSubnetTest : public testing::TestWithParam<AddressCase> {};

TEST_P(GatewayOutsideSubnetTest, NeedsASetGatewayAndAValidMask) {
    EXPECT_EQ(IsGatewayOutsideSubnet(GetParam().ip, GetParam().mask, GetParam().other), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Gateways, GatewayOutsideSubnetTest, testing::ValuesIn(kGatewayCases),
                         [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

const AddressCase kNetworkOrBroadcastCases[] = {
    {"Network24", Address(192, 168, 0, 0), Address(255, 255, 255, 0), 0, true},
    {"Broadcast24", Address(192, 168, 0, 255), Address(255, 255, 255, 0), 0, true},
    {"Host24", Address(192, 168, 0, 1), Address(255, 255, 255, 0), 0, false},
    {"Network30", Address(10, 0, 0, 4), Address(255, 255, 255, 252), 0, true},
    {"Broadcast30", Address(10, 0, 0, 7), Address(255, 255, 255, 252), 0, true},
    {"Host30", Address(10, 0, 0, 6), Address(255, 255, 255, 252), 0, false},
    {"EvenAddress31", Address(10, 0, 0, 4), Address(255, 255, 255, 254), 0, false},
    {"OddAddress31", Address(10, 0, 0, 5), Address(255, 255, 255, 254), 0, false},
    {"Prefix32", Address(10, 0, 0, 0), Address(255, 255, 255, 255), 0, false},
    {"Network1", Address(128, 0, 0, 0), Address(128, 0, 0, 0), 0, true},
    {"Broadcast1", Address(127, 255, 255, 255), Address(128, 0, 0, 0), 0, true},
    {"LimitedBroadcast", Address(255, 255, 255, 255), Address(255, 255, 255, 0), 0, true},
    {"UnconfiguredIsNotANetwork", Address(0, 0, 0, 0), Address(255, 255, 255, 0), 0, false},
    {"InvalidMask", Address(10, 0, 0, 0), Address(255, 0, 255, 0), 0, false},
    {"ZeroMask", Address(10, 0, 0, 0), Address(0, 0, 0, 0), 0, false},
};

class NetworkOrBroadcastTest : public testing::TestWithParam<AddressCase> {};

TEST_P(NetworkOrBroadcastTest, AppliesToValidMasksUpTo30) {
    EXPECT_EQ(IsNetworkOrBroadcastAddress(GetParam().ip, GetParam().mask), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, NetworkOrBroadcastTest, testing::ValuesIn(kNetworkOrBroadcastCases),
                         [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

} // namespace
