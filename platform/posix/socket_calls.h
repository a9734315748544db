// The socket calls that differ between the systems, as POSIX has them: the system's headers, the type
// of an address length, where the last error is kept (errno), a new socket, the switch to non-blocking
// mode. platform/udp_setup.h builds on them.
#pragma once

#include "native_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace platform {

using SocketLength = socklen_t;

[[nodiscard]] inline int LastSocketError() {
    return errno;
}

// An IPv4 UDP socket that child processes do not inherit; none when the system refuses.
[[nodiscard]] inline NativeSocket NewUdpSocket() {
    return NativeSocket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
}

// Receives and sends return at once instead of waiting; false when the system refuses.
[[nodiscard]] inline bool SetNonBlocking(NativeSocketHandle socket) {
    const int flags = ::fcntl(socket, F_GETFL);
    return flags >= 0 && ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace platform
