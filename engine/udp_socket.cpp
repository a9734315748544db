#include "udp_socket.h"

#include "os_error.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace vorn {
namespace {

// Room for a burst of thousands of answers between two wake-ups; the kernel caps the size at
// net.core.rmem_max.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

UdpSocket Failed() {
    return {platform::UniqueFd(), LastOsError(), 0};
}

} // namespace

UdpSocket OpenUdpSocket(std::uint16_t port, std::uint32_t bindAddress) {
    platform::UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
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
    // Every receive asks not to wait anyway, so a failure here changes nothing that matters.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.Get(), F_SETFL, flags | O_NONBLOCK);
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return Failed();
    }
    return {std::move(fd), 0, ntohs(bound.sin_port)};
}

} // namespace vorn
