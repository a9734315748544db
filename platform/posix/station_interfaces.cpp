/*
 * Walks the system's interface list and returns the IPv4 address and mask, in host byte order, of
 * the entries that are up. On failure the result holds the system's error text instead of a list;
 * an empty list is a success.
 */
#include "platform/station_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {

namespace {

std::uint32_t HostOrderAddress(const sockaddr* address) {
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

} // namespace

StationInterfacesReading ReadStationInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return {std::nullopt, std::strerror(errno)};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, &freeifaddrs);
    std::vector<StationInterface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may carry no address at all, so null is tested before the family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_UP) == 0) {
            continue;
        }
        // A point-to-point address without a mask is a subnet of its own address alone.
        const std::uint32_t mask =
            entry->ifa_netmask != nullptr ? HostOrderAddress(entry->ifa_netmask) : 0xFFFFFFFFu;
        interfaces.push_back({HostOrderAddress(entry->ifa_addr), mask});
    }
    return {std::move(interfaces), {}};
}

} // namespace platform
