/*
 * Makes the engine's IPv4 UDP socket in one pass: create, allow broadcasts, size the receive
 * buffer, bind, stop blocking, then read back the port. A failed create, option, bind or port
 * lookup returns no socket but the system's reason.
 */
#include "engine/socket_setup.h"

#include "os_error.h"

#include <ws2tcpip.h>

#include <utility>

namespace vorn {
namespace {

// Runs while the caller's socket is still open, so the reason is read before the destructor's
// closesocket could replace it.
EngineSocket Failed() {
    return {NativeSocket(), LastOsError(), 0};
}

} // namespace

EngineSocket OpenEngineSocket(std::uint16_t port, std::uint32_t bindAddress) {
    NativeSocket socket(
        ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT));
    if (!socket) {
        return Failed();
    }
    const BOOL on = TRUE;
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) !=
        0) {
        return Failed();
    }
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kReceiveBufferBytes),
                     sizeof kReceiveBufferBytes) != 0) {
        return Failed();
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(bindAddress);
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return Failed();
    }
    u_long nonBlocking = 1;
    ::ioctlsocket(socket.Get(), FIONBIO, &nonBlocking);
    // With port 0 the system picks one at bind, so the real number has to be asked for.
    const std::uint16_t bound = BoundPortOf(socket);
    if (bound == 0) {
        return Failed();
    }
    return {std::move(socket), 0, bound};
}

std::uint16_t BoundPortOf(const NativeSocket& socket) {
    sockaddr_in local{};
    int length = sizeof local;
    if (!socket || ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

} // namespace vorn
