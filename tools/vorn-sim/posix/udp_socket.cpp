#include "tools/vorn-sim/udp_socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vornsim {

namespace {

constexpr int kBufferBytes = 4 * 1024 * 1024;
constexpr std::size_t kBatch = 1024; // the most sendmmsg takes at once

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    socketAddress.sin_addr.s_addr = htonl(address);
    return socketAddress;
}

std::string Failed(std::string_view step) {
    return std::string(step) + ": " + std::strerror(errno);
}

} // namespace

OpenedSocket UdpSocket::Open(std::uint32_t bindAddress, std::uint16_t port) {
    NativeSocket fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd) {
        return {std::nullopt, Failed("socket")};
    }
    const int on = 1;
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return {std::nullopt, Failed("SO_BROADCAST")};
    }
    // The kernel caps both at its limits; smaller buffers only lose more of a burst.
    (void)::setsockopt(fd.Get(), SOL_SOCKET, SO_RCVBUF, &kBufferBytes, sizeof kBufferBytes);
    (void)::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDBUF, &kBufferBytes, sizeof kBufferBytes);
    const sockaddr_in local = SocketAddress(bindAddress, port);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return {std::nullopt, Failed("bind " + PeerText(bindAddress, port))};
    }
    return {UdpSocket(std::move(fd)), {}};
}

std::vector<ReceivedDatagram> UdpSocket::ReceiveWaiting(std::size_t limit) {
    std::vector<ReceivedDatagram> received;
    char buffer[kReceiveLimit];
    while (received.size() < limit) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t length = ::recvfrom(fd.Get(), buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const auto total = static_cast<std::size_t>(length);
        received.push_back({std::string(buffer, std::min(total, sizeof buffer)), total,
                            PeerText(ntohl(from.sin_addr.s_addr), ntohs(from.sin_port))});
    }
    return received;
}

std::vector<std::string> UdpSocket::SendAll(std::span<const std::string_view> datagrams,
                                            std::uint32_t address, std::uint16_t port) {
    sockaddr_in target = SocketAddress(address, port);
    std::vector<std::string> errors(datagrams.size());
    std::vector<iovec> parts(std::min(datagrams.size(), kBatch));
    std::vector<mmsghdr> messages(parts.size());
    std::size_t next = 0;
    while (next < datagrams.size()) {
        const std::size_t count = std::min(datagrams.size() - next, kBatch);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view datagram = datagrams[next + i];
            parts[i] = {const_cast<char*>(datagram.data()), datagram.size()};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &target;
            messages[i].msg_hdr.msg_namelen = sizeof target;
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int sent = ::sendmmsg(fd.Get(), messages.data(), static_cast<unsigned>(count), 0);
        if (sent > 0) {
            next += static_cast<std::size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else {
            // The first message of the batch failed: note it and go on with the rest.
            errors[next] = std::strerror(sent < 0 ? errno : EIO);
            ++next;
        }
    }
    return errors;
}

} // namespace vornsim
