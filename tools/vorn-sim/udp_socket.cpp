/*
 * Holds the part of opening the socket that does not depend on the system, and the "address:port"
 * text used in messages and logs. OpenBound gives back either a bound socket or the failed step
 * with the system's reason.
 */
#include "tools/vorn-sim/udp_socket.h"

#include "platform/udp_setup.h"
#include "tools/vorn-sim/address_text.h"

#include <utility>

namespace vornsim {

OpenedSocket UdpSocket::OpenBound(std::uint32_t bindAddress, std::uint16_t port) {
    platform::BoundUdpSocket opened = platform::OpenBroadcastUdp(bindAddress, port);
    if (!opened.socket) {
        std::string step(opened.failedStep);
        if (step == "bind") {
            step += " " + PeerText(bindAddress, port);
        }
        return {std::nullopt, step + ": " + SocketErrorText(opened.reason)};
    }
    // The system caps both at its limits; smaller buffers only lose more of a burst.
    (void)platform::SetSocketOption(opened.socket.Get(), SOL_SOCKET, SO_RCVBUF, platform::kBurstBufferBytes);
    (void)platform::SetSocketOption(opened.socket.Get(), SOL_SOCKET, SO_SNDBUF, platform::kBurstBufferBytes);
    return {UdpSocket(std::move(opened.socket)), {}};
}

std::string PeerText(std::uint32_t address, std::uint16_t port) {
    return AddressText(address) + ":" + std::to_string(port);
}

} // namespace vornsim
