/*
 * Formats an IPv4 address in host byte order and a port as "address:port".
 */
#include "tools/vorn-sim/udp_socket.h"

#include "tools/vorn-sim/address_text.h"

namespace vornsim {

std::string PeerText(std::uint32_t address, std::uint16_t port) {
    return AddressText(address) + ":" + std::to_string(port);
}

} // namespace vornsim
