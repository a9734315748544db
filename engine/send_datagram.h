// Hands one datagram to a UDP socket. A limited broadcast (255.255.255.255) goes out once on every
// broadcast interface, because the system would otherwise send it by the default route's interface
// alone and networks on the other interfaces would never see it; without any such interface it is
// sent the plain way. Any other address gets one plain send. On Linux the interfaces are those of
// getifaddrs and each send names its interface (IP_PKTINFO); on Windows they are the adapters of
// GetAdaptersAddresses, and each send leaves from a socket bound to the adapter's address.
#pragma once

#include "socket_layer.h"

#include <cstdint>
#include <string_view>

namespace vorn {

// True when the whole datagram was taken at least once; otherwise LastOsError gives the reason of the
// last send that failed. The address is a number with the first octet most significant.
[[nodiscard]] bool SendDatagram(NativeSocketHandle socket, std::string_view datagram, std::uint32_t address,
                                std::uint16_t port);

} // namespace vorn
