#include "udp_socket.h"

#include "address_text.h"

namespace vornsim {

std::string PeerText(std::uint32_t address, std::uint16_t port) {
    return AddressText(address) + ":" + std::to_string(port);
}

} // namespace vornsim
