// Rules about one IPv4 address with its subnet mask and gateway, each on its own, so that a module's
// answer and a configuration about to be sent are checked alike. Addresses are 32-bit numbers with the
// first octet most significant. Pure; any thread.
#pragma once

#include <cstdint>

// 0.0.0.0: a module that has no address of its own yet.
inline constexpr std::uint32_t kUnconfiguredAddress = 0;

// True for a run of ones followed by zeros (/1 to /32); 0.0.0.0 and masks with a hole are not masks.
[[nodiscard]] bool IsValidSubnetMask(std::uint32_t mask);

// True when address lies in the subnet of subnetAddress under mask.
[[nodiscard]] bool IsInsideSubnet(std::uint32_t address, std::uint32_t subnetAddress, std::uint32_t mask);

// True when the gateway is set (not 0.0.0.0) and outside the subnet of ip under a valid mask; an
// invalid mask gives no subnet to be outside of.
[[nodiscard]] bool IsGatewayOutsideSubnet(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway);

// True when ip is the network or the broadcast address of its subnet under a valid mask of /30 or
// shorter; /31 and /32 subnets have neither. 0.0.0.0 is unconfigured rather than a network address.
[[nodiscard]] bool IsNetworkOrBroadcastAddress(std::uint32_t ip, std::uint32_t mask);
