// What the kernel says about a UDP socket of this process: the receive buffer it granted and the
// datagrams it dropped because that buffer was full. Also finds the process's socket bound to a port,
// so that the engine's own socket can be looked at from outside the engine. Reads only.
#pragma once

#include <cstdint>
#include <optional>

struct SocketFigures {
    int receiveBufferBytes = 0; // as granted: twice what was asked, capped by net.core.rmem_max
    std::uint32_t drops = 0;    // since the socket was made
};

[[nodiscard]] std::optional<SocketFigures> ReadSocketFigures(int socket);

// The descriptor of this process's IPv4 UDP socket bound to port; nothing when there is none.
[[nodiscard]] std::optional<int> FindUdpSocket(std::uint16_t port);
