// The engine's one UDP socket: IPv4, allowed to broadcast, with a receive buffer for a burst of
// thousands of answers, bound to the address and port given, and non-blocking; the steps are
// platform's UDP set-up (platform/udp_setup.h), the same on every system.
#pragma once

#include "socket_layer.h"

#include <cstdint>

namespace vorn {

// Addresses as numbers with the first octet most significant.
inline constexpr std::uint32_t kAnyAddress = 0x00000000;
inline constexpr std::uint32_t kLimitedBroadcast = 0xFFFFFFFF;

struct EngineSocket {
    NativeSocket socket;
    // Why there is no socket (as LastOsError gives it), 0 when there is one.
    int reason = 0;
    // The port bound; 0 when there is no socket.
    std::uint16_t port = 0;
};

// No socket when any step but the switch to non-blocking mode fails (every receive asks not to wait
// anyway).
[[nodiscard]] EngineSocket OpenEngineSocket(std::uint16_t port, std::uint32_t bindAddress);

} // namespace vorn
