// The engine's UDP socket: broadcasts allowed, a receive buffer for a burst of thousands of answers,
// bound to the port on the address given, not blocking. Set up again whenever the engine has none.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>

namespace vorn {

struct UdpSocket {
    platform::UniqueFd socket;
    // Why there is no socket (as LastOsError gives it), 0 when there is one.
    int reason = 0;
    // The port bound; 0 when there is no socket.
    std::uint16_t port = 0;
};

// Addresses are numbers with the first octet most significant; port 0 lets the system choose.
[[nodiscard]] UdpSocket OpenUdpSocket(std::uint16_t port, std::uint32_t bindAddress);

} // namespace vorn
