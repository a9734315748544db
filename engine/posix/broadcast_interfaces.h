// The interfaces that a limited broadcast has to leave by, one by one, to reach every network the
// computer is on: those with an IPv4 address that are up, broadcast-capable and not loopback. The
// list is read afresh at each call, so a link that came up since the last one counts.
#pragma once

#include <ifaddrs.h>

#include <string>
#include <vector>

namespace vorn {

// Names of the qualifying interfaces in a getifaddrs list, each once, in the order of the list; an
// address label such as "eth0:1" counts as its interface.
[[nodiscard]] std::vector<std::string> BroadcastInterfaceNames(const ifaddrs* list);

// Indices of the qualifying interfaces of this computer now; empty when there are none or the list
// cannot be read.
[[nodiscard]] std::vector<unsigned> BroadcastInterfaces();

} // namespace vorn
