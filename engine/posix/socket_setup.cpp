/*
 * Builds the engine's socket step by step and returns it with the port it got. The descriptor is
 * held by a NativeSocket from the start, so an early return closes it.
 */
#include "engine/socket_setup.h"

#include "os_error.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <utility>

namespace vorn {
namespace {

EngineSocket Failed() {
    // The reason is read here while the caller's descriptor is still open, because closing it
    // could change errno.
    return {NativeSocket(), LastOsError(), 0};
}

} // namespace

EngineSocket OpenEngineSocket(std::uint16_t port, std::uint32_t bindAddress) {
    NativeSocket fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd) {
        return Failed();
    }
    const int on = 1;
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return Failed();
    }
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes) !=
        0) {
        return Failed();
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(bindAddress);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return Failed();
    }
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    // A failure to read or set the flags is passed over, and the socket is then returned still
    // blocking.
    if (flags >= 0) {
        ::fcntl(fd.Get(), F_SETFL, flags | O_NONBLOCK);
    }
    // Asked for port 0, bind lets the system choose one, so the real number has to be read back.
    const std::uint16_t bound = BoundPortOf(fd);
    if (bound == 0) {
        return Failed();
    }
    return {std::move(fd), 0, bound};
}

std::uint16_t BoundPortOf(const NativeSocket& socket) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (!socket || ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

} // namespace vorn
