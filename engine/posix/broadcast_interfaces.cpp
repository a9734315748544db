/*
 * Turns the system's address list into interface indices in two steps: BroadcastInterfaceNames
 * filters the list it is given, which it only reads, and BroadcastInterfaces fetches that list,
 * looks up each name and frees the list on return.
 */
#include "engine/posix/broadcast_interfaces.h"

#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace vorn {

std::vector<std::string> BroadcastInterfaceNames(const ifaddrs* list) {
    std::vector<std::string> names;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            entry->ifa_name == nullptr) {
            continue;
        }
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_BROADCAST) == 0 || (flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        // Device names cannot hold ':', so what follows one is an address label.
        std::string_view name = entry->ifa_name;
        name = name.substr(0, name.find(':'));
        // The list has one entry per address, so eth0 and eth0:1 both arrive here as eth0; keeping
        // both would broadcast twice on one interface.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::vector<unsigned> BroadcastInterfaces() {
    ifaddrs* raw = nullptr;
    if (::getifaddrs(&raw) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(raw, &::freeifaddrs);
    std::vector<unsigned> indices;
    for (const std::string& name : BroadcastInterfaceNames(list.get())) {
        // Index 0 means the name no longer resolves, as when the interface went away after the
        // listing.
        if (const unsigned index = ::if_nametoindex(name.c_str()); index != 0) {
            indices.push_back(index);
        }
    }
    return indices;
}

} // namespace vorn
