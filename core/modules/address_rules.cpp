#include "core/modules/address_rules.h"

namespace {

// The longest prefix whose subnets still have a network and a broadcast address apart from their hosts.
constexpr std::uint32_t kLongestPrefixWithBroadcast = 30;

std::uint32_t PrefixLength(std::uint32_t validMask) {
    std::uint32_t length = 0;
    for (std::uint32_t bit = 0x80000000u; (validMask & bit) != 0; bit >>= 1) {
        ++length;
    }
    return length;
}

} // namespace

bool IsValidSubnetMask(std::uint32_t mask) {
    // The zeros below a run of ones, plus one, are a power of two exactly when no one follows a zero.
    const std::uint32_t hosts = ~mask;
    return mask != 0 && (hosts & (hosts + 1)) == 0;
}

bool IsInsideSubnet(std::uint32_t address, std::uint32_t subnetAddress, std::uint32_t mask) {
    return (address & mask) == (subnetAddress & mask);
}

bool IsGatewayOutsideSubnet(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway) {
    return gateway != kUnconfiguredAddress && IsValidSubnetMask(mask) && !IsInsideSubnet(gateway, ip, mask);
}

bool IsNetworkOrBroadcastAddress(std::uint32_t ip, std::uint32_t mask) {
    if (ip == kUnconfiguredAddress || !IsValidSubnetMask(mask) ||
        PrefixLength(mask) > kLongestPrefixWithBroadcast) {
        return false;
    }
    const std::uint32_t host = ip & ~mask;
    return host == 0 || host == ~mask;
}
