// The socket calls that differ between the systems, as Winsock has them: the system's headers, the
// type of an address length, where the last error is kept (WSAGetLastError), a new socket, the switch
// to non-blocking mode. platform/udp_setup.h builds on them; Winsock must have been started.
#pragma once

#include "native_socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace platform {

using SocketLength = int;

[[nodiscard]] inline int LastSocketError() {
    return ::WSAGetLastError();
}

// An IPv4 UDP socket that child processes do not inherit; none when the system refuses.
[[nodiscard]] inline NativeSocket NewUdpSocket() {
    return NativeSocket(
        ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT));
}

// Receives and sends return at once instead of waiting; false when the system refuses.
[[nodiscard]] inline bool SetNonBlocking(NativeSocketHandle socket) {
    u_long on = 1;
    return ::ioctlsocket(socket, FIONBIO, &on) == 0;
}

} // namespace platform
