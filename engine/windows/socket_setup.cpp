#include "socket_setup.h"

#include <ws2tcpip.h>

namespace vorn {

NativeSocket OpenEngineSocket(std::uint16_t port, std::uint32_t bindAddress) {
    NativeSocket socket(
        ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT));
    if (!socket) {
        return {};
    }
    const BOOL on = TRUE;
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) !=
        0) {
        return {};
    }
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kReceiveBufferBytes),
                     sizeof kReceiveBufferBytes) != 0) {
        return {};
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(bindAddress);
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return {};
    }
    u_long nonBlocking = 1;
    ::ioctlsocket(socket.Get(), FIONBIO, &nonBlocking);
    return socket;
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
