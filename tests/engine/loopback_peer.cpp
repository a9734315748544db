/*
 * Plays a module for the loopback tests: opens a UDP socket with the engine's own set-up, sends
 * datagrams from it and builds the text of a scan answer.
 */
#include "tests/engine/loopback_peer.h"

#include "engine/send_datagram.h"
#include "engine/socket_setup.h"
#include "platform/udp_setup.h"
#include "tests/engine/loopback_socket.h"

#include <cstdio>
#include <string>

namespace vorn::test {

LoopbackPeer::LoopbackPeer() : socket(OpenEngineSocket(0, kLoopbackAddress).socket) {}

std::uint16_t LoopbackPeer::Port() const {
    return platform::BoundPortOf(socket.Get());
}

bool LoopbackPeer::SendTo(std::uint16_t port, std::string_view bytes) const {
    // A peer whose socket couldn't be opened reports a failed send.
    return socket && SendDatagram(socket.Get(), bytes, kLoopbackAddress, port);
}

std::string AnswerOf(std::uint16_t index) {
    char text[256];
    // Index 300 is 0x012C and gives the MAC 00-30-11-00-01-2C and the host name node300. The
    // longest text, with a five-digit index, has 181 characters and fits.
    const int length = std::snprintf(text, sizeof text,
                                     "protocol version = 1.10;fb type = TYPE-1;module version = 2.05.300;"
                                     "mac = 00-30-11-00-%02X-%02X;ip = 192.168.0.20;sn = 255.255.255.0;"
                                     "gw = 192.168.0.1;dhcp = off;pswd = on;hn = node%u;",
                                     index >> 8, index & 0xFF, static_cast<unsigned>(index));
    return std::string(text, static_cast<std::size_t>(length) + 1);
}

} // namespace vorn::test
