// The set-up that the engine, vorn-sim and the lab's peers give their IPv4 UDP sockets: a socket that
// child processes do not inherit, allowed to broadcast, bound to an address and port; and the small
// steps around it (an address, an option, the port bound). Addresses and ports are in host order. The
// calls that differ between the systems are in <os>/socket_calls.h.
#pragma once

#include "native_socket.h"
#include "socket_calls.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Room in a socket's buffer for a burst of thousands of datagrams between two reads; Linux caps the
// size at net.core.rmem_max (wmem_max for sending).
inline constexpr int kBurstBufferBytes = 4 * 1024 * 1024;

[[nodiscard]] sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port);

// False when the system refuses, its reason then in LastSocketError.
[[nodiscard]] bool SetSocketOption(NativeSocketHandle socket, int level, int name, int value);

struct BoundUdpSocket {
    NativeSocket socket;         // none when a step failed
    std::string_view failedStep; // "socket", "SO_BROADCAST" or "bind"; empty when there is a socket
    int reason = 0;              // LastSocketError of the step that failed, kept past the close
};

// Port 0: one the system picks.
[[nodiscard]] BoundUdpSocket OpenBroadcastUdp(std::uint32_t address, std::uint16_t port);

// 0 when there is no socket or the system does not say.
[[nodiscard]] std::uint16_t BoundPortOf(NativeSocketHandle socket);

} // namespace platform
