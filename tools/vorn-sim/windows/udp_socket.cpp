#include "tools/vorn-sim/udp_socket.h"

#include "platform/windows/error_text.h"

#include <ws2tcpip.h>

#include <algorithm>

namespace vornsim {

namespace {

constexpr int kBufferBytes = 4 * 1024 * 1024;
// The largest UDP datagram, so that a datagram too long for the simulator is still measured whole.
constexpr std::size_t kLargestDatagram = 65536;

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    socketAddress.sin_addr.s_addr = htonl(address);
    return socketAddress;
}

std::string Failed(std::string_view step) {
    return std::string(step) + ": " + platform::ErrorText(static_cast<unsigned long>(::WSAGetLastError()));
}

// Winsock 2.2 for the whole run; the system ends it with the process.
bool StartWinsock() {
    WSADATA data{};
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

// Waits until the socket's send buffer has room again.
void WaitWritable(SOCKET socket) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(socket, &writable);
    (void)::select(0, nullptr, &writable, nullptr, nullptr);
}

} // namespace

OpenedSocket UdpSocket::Open(std::uint32_t bindAddress, std::uint16_t port) {
    static const bool started = StartWinsock();
    if (!started) {
        return {std::nullopt, "Winsock 2.2 cannot be started"};
    }
    NativeSocket fd(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    if (!fd) {
        return {std::nullopt, Failed("socket")};
    }
    const BOOL on = TRUE;
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) !=
        0) {
        return {std::nullopt, Failed("SO_BROADCAST")};
    }
    // The system caps both at its limits; smaller buffers only lose more of a burst.
    (void)::setsockopt(fd.Get(), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kBufferBytes),
                       sizeof kBufferBytes);
    (void)::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&kBufferBytes),
                       sizeof kBufferBytes);
    const sockaddr_in local = SocketAddress(bindAddress, port);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return {std::nullopt, Failed("bind " + PeerText(bindAddress, port))};
    }
    u_long nonBlocking = 1;
    if (::ioctlsocket(fd.Get(), FIONBIO, &nonBlocking) != 0) {
        return {std::nullopt, Failed("FIONBIO")};
    }
    return {UdpSocket(std::move(fd)), {}};
}

std::vector<ReceivedDatagram> UdpSocket::ReceiveWaiting(std::size_t limit) {
    std::vector<ReceivedDatagram> received;
    static std::vector<char> buffer(kLargestDatagram);
    while (received.size() < limit) {
        sockaddr_in from{};
        int fromLength = sizeof from;
        const int length = ::recvfrom(fd.Get(), buffer.data(), static_cast<int>(buffer.size()), 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
        // WSAEWOULDBLOCK: nothing left. An error of one datagram (a port unreachable reported for an
        // earlier send, say) leaves the rest for the next wake-up.
        if (length < 0) {
            break;
        }
        const auto total = static_cast<std::size_t>(length);
        received.push_back({std::string(buffer.data(), std::min(total, kReceiveLimit)), total,
                            PeerText(ntohl(from.sin_addr.s_addr), ntohs(from.sin_port))});
    }
    return received;
}

// Winsock has no batch send; the datagrams go one by one, waiting while the send buffer is full.
std::vector<std::string> UdpSocket::SendAll(std::span<const std::string_view> datagrams,
                                            std::uint32_t address, std::uint16_t port) {
    const sockaddr_in target = SocketAddress(address, port);
    std::vector<std::string> errors(datagrams.size());
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        for (;;) {
            const int sent = ::sendto(fd.Get(), datagrams[i].data(), static_cast<int>(datagrams[i].size()), 0,
                                      reinterpret_cast<const sockaddr*>(&target), sizeof target);
            if (sent >= 0) {
                break;
            }
            const int error = ::WSAGetLastError();
            if (error != WSAEWOULDBLOCK) {
                errors[i] = platform::ErrorText(static_cast<unsigned long>(error));
                break;
            }
            WaitWritable(fd.Get());
        }
    }
    return errors;
}

} // namespace vornsim
