// The simulator's one IPv4 UDP socket: it may broadcast, has large buffers so that a burst of answers
// fits, and is bound to the address and port it listens on. Receiving never blocks; sending blocks only
// while the socket's send buffer is full. One thread uses it. POSIX sockets in posix/, Winsock in
// windows/; the set-up (platform's) and PeerText are the same for both, in udp_socket.cpp.
#pragma once

#include "native_socket.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim {

using platform::NativeSocket;
using platform::NativeSocketHandle;

struct ReceivedDatagram {
    std::string bytes;      // at most kReceiveLimit of them
    std::size_t length = 0; // the datagram's real length
    std::string peer;       // "address:port"
};

struct OpenedSocket;

class UdpSocket {
public:
    static constexpr std::size_t kReceiveLimit = 2048;

    [[nodiscard]] static OpenedSocket Open(std::uint32_t bindAddress, std::uint16_t port);

    [[nodiscard]] NativeSocketHandle Descriptor() const { return fd.Get(); }

    // The datagrams waiting now, at most limit.
    [[nodiscard]] std::vector<ReceivedDatagram> ReceiveWaiting(std::size_t limit);

    // Sends each datagram to address:port; the result holds, for each, an empty text or the reason its
    // send failed.
    [[nodiscard]] std::vector<std::string> SendAll(std::span<const std::string_view> datagrams,
                                                   std::uint32_t address, std::uint16_t port);

private:
    explicit UdpSocket(NativeSocket descriptor) : fd(std::move(descriptor)) {}

    // Bound, with buffers for a burst; Open adds what its system needs.
    [[nodiscard]] static OpenedSocket OpenBound(std::uint32_t bindAddress, std::uint16_t port);

    NativeSocket fd;
};

struct OpenedSocket {
    std::optional<UdpSocket> socket;
    std::string error; // empty when socket holds a value
};

[[nodiscard]] std::string PeerText(std::uint32_t address, std::uint16_t port);

// The system's words for a socket error number (strerror, FormatMessage).
[[nodiscard]] std::string SocketErrorText(int reason);

} // namespace vornsim
