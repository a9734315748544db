#include "tools/vorn-sim/udp_socket.h"

#include "platform/udp_setup.h"
#include "platform/windows/error_text.h"

#include <algorithm>

namespace vornsim {

namespace {

// The largest UDP datagram, so that a datagram too long for the simulator is still measured whole.
constexpr std::size_t kLargestDatagram = 65536;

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

std::string SocketErrorText(int reason) {
    return platform::ErrorText(static_cast<unsigned long>(reason));
}

OpenedSocket UdpSocket::Open(std::uint32_t bindAddress, std::uint16_t port) {
    static const bool started = StartWinsock();
    if (!started) {
        return {std::nullopt, "Winsock 2.2 cannot be started"};
    }
    OpenedSocket opened = OpenBound(bindAddress, port);
    // Winsock's receive has no flag not to wait: the socket itself does not.
    if (opened.socket && !platform::SetNonBlocking(opened.socket->Descriptor())) {
        return {std::nullopt, "FIONBIO: " + SocketErrorText(::WSAGetLastError())};
    }
    return opened;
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
    const sockaddr_in target = platform::SocketAddress(address, port);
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
                errors[i] = SocketErrorText(error);
                break;
            }
            WaitWritable(fd.Get());
        }
    }
    return errors;
}

} // namespace vornsim
