// The adapters that a limited broadcast has to leave by, one by one, to reach every network the
// computer is on: those that are up, are not loopback and have an IPv4 address (GetAdaptersAddresses).
// The list is read afresh at each call, so an adapter that came up since the last one counts.
#pragma once

#include <winsock2.h>

#include <iphlpapi.h>

#include <cstdint>
#include <vector>

namespace vorn {

// The first IPv4 address of each qualifying adapter of the list, in the order of the list; addresses
// are numbers with the first octet most significant.
[[nodiscard]] std::vector<std::uint32_t> BroadcastAdapterAddresses(const IP_ADAPTER_ADDRESSES* list);

// The same for the adapters of this computer now; empty when there are none or the list cannot be read.
[[nodiscard]] std::vector<std::uint32_t> BroadcastAdapterAddresses();

} // namespace vorn
