/*
 * Opens an IPv4 datagram socket in the order create, allow broadcast, bind, and stops at the first
 * step the system refuses. The result then carries that step's name and error code instead of a
 * socket.
 */
#include "platform/udp_setup.h"

#include <utility>

namespace platform {

namespace {

BoundUdpSocket Failed(std::string_view step) {
    // Callers return through here while their own socket is still open, so the error code is
    // copied before that socket's destructor runs.
    return {NativeSocket(), step, LastSocketError()};
}

} // namespace

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    // Zeroed first, so the padding bytes handed to bind are zero too.
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    socketAddress.sin_addr.s_addr = htonl(address);
    return socketAddress;
}

bool SetSocketOption(NativeSocketHandle socket, int level, int name, int value) {
    // Winsock takes the value as bytes, POSIX through any pointer.
    return ::setsockopt(socket, level, name, reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

BoundUdpSocket OpenBroadcastUdp(std::uint32_t address, std::uint16_t port) {
    NativeSocket socket = NewUdpSocket();
    if (!socket) {
        return Failed("socket");
    }
    if (!SetSocketOption(socket.Get(), SOL_SOCKET, SO_BROADCAST, 1)) {
        return Failed("SO_BROADCAST");
    }
    const sockaddr_in local = SocketAddress(address, port);
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return Failed("bind");
    }
    return {std::move(socket), {}, 0};
}

std::uint16_t BoundPortOf(NativeSocketHandle socket) {
    sockaddr_in local{};
    SocketLength length = sizeof local;
    // Also 0 for a socket not yet bound, whose port field reads as zero.
    if (socket == kNoSocket || ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

} // namespace platform
