#include "loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <string>

namespace vorn::test {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

LoopbackPeer::LoopbackPeer() : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in local = Loopback(0);
    if (socket && ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        socket.Reset();
    }
}

std::uint16_t LoopbackPeer::Port() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (!socket || ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

bool LoopbackPeer::SendTo(std::uint16_t port, std::string_view bytes) const {
    const sockaddr_in target = Loopback(port);
    const ssize_t sent = ::sendto(socket.Get(), bytes.data(), bytes.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&target), sizeof target);
    return sent == static_cast<ssize_t>(bytes.size());
}

std::string AnswerOf(std::uint16_t index) {
    char text[256];
    const int length = std::snprintf(text, sizeof text,
                                     "protocol version = 1.10;fb type = TYPE-1;module version = 2.05.300;"
                                     "mac = 00-30-11-00-%02X-%02X;ip = 192.168.0.20;sn = 255.255.255.0;"
                                     "gw = 192.168.0.1;dhcp = off;pswd = on;hn = node%u;",
                                     index >> 8, index & 0xFF, static_cast<unsigned>(index));
    return std::string(text, static_cast<std::size_t>(length) + 1);
}

} // namespace vorn::test
