/*
 * Receives and sends datagrams in bulk over one bound UDP socket. Receiving drains what is already
 * queued, up to a limit, and returns without waiting for more; sending hands the kernel batches
 * and keeps one error text for each datagram. One datagram's failure therefore does not stop those
 * behind it.
 */
#include "tools/vorn-sim/udp_socket.h"

#include "platform/udp_setup.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vornsim {

namespace {

constexpr std::size_t kBatch = 1024; // the most sendmmsg takes at once

} // namespace

std::string SocketErrorText(int reason) {
    return std::strerror(reason);
}

// Receives ask not to wait (MSG_DONTWAIT); sends wait while the send buffer is full.
OpenedSocket UdpSocket::Open(std::uint32_t bindAddress, std::uint16_t port) {
    return OpenBound(bindAddress, port);
}

std::vector<ReceivedDatagram> UdpSocket::ReceiveWaiting(std::size_t limit) {
    std::vector<ReceivedDatagram> received;
    char buffer[kReceiveLimit];
    while (received.size() < limit) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // MSG_TRUNC makes the call return the datagram's real length even when it exceeds the
        // buffer, so total can be larger than the stored text and shows that it was cut.
        const ssize_t length = ::recvfrom(fd.Get(), buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length < 0) {
            if (errno == EINTR) {
                continue;
            }
            // An empty queue ends the loop here, as does any other error; what has been received
            // so far is still returned.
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
    sockaddr_in target = platform::SocketAddress(address, port);
    // errors[i] belongs to datagrams[i]; an empty text means that the kernel took the datagram.
    std::vector<std::string> errors(datagrams.size());
    // Sized for the largest batch and reused. The vectors must not be resized later, because each
    // message points into parts.
    std::vector<iovec> parts(std::min(datagrams.size(), kBatch));
    std::vector<mmsghdr> messages(parts.size());
    std::size_t next = 0;
    while (next < datagrams.size()) {
        const std::size_t count = std::min(datagrams.size() - next, kBatch);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view datagram = datagrams[next + i];
            // iovec has no const form; sending only reads the bytes.
            parts[i] = {const_cast<char*>(datagram.data()), datagram.size()};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &target;
            messages[i].msg_hdr.msg_namelen = sizeof target;
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int sent = ::sendmmsg(fd.Get(), messages.data(), static_cast<unsigned>(count), 0);
        if (sent > 0) {
            // The count may fall short: if 300 of 1024 go out, the next batch starts at 300, so
            // the datagram that stopped the call comes first and its own error is returned.
            next += static_cast<std::size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else {
            // The first message of the batch failed: note it and go on with the rest.
            errors[next] = SocketErrorText(sent < 0 ? errno : EIO);
            ++next;
        }
    }
    return errors;
}

} // namespace vornsim
