/*
 * Opens UDP sockets in the caller's network namespace or a named one, and passes datagrams through
 * them along with their addresses. Both ways of opening end in OpenHere, which turns on the packet
 * information that Receive needs to report where a datagram was sent. Receive and AddressValue
 * convert from network to host order, so callers compare addresses as plain numbers.
 */
#include "tests/lab/support/udp_peer.h"

#include "platform/udp_setup.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace lab {

namespace {

// The address each datagram was sent to comes with it (IP_PKTINFO).
platform::UniqueFd OpenHere(std::uint32_t address, std::uint16_t port) {
    platform::BoundUdpSocket opened = platform::OpenBroadcastUdp(address, port);
    // The options are required, not best effort: without IP_PKTINFO, Receive would leave every
    // destination at 0.
    if (!opened.socket || !platform::SetSocketOption(opened.socket.Get(), IPPROTO_IP, IP_PKTINFO, 1) ||
        !platform::SetSocketOption(opened.socket.Get(), SOL_SOCKET, SO_RCVBUF, platform::kBurstBufferBytes)) {
        return {};
    }
    // A member of a local variable is not moved implicitly on return, so the move is spelled out.
    return std::move(opened.socket);
}

// A socket belongs to the network namespace of the thread that creates it, so a thread of its own
// enters the namespace, leaving the caller's threads where they are.
platform::UniqueFd OpenInNamespace(std::uint32_t address, std::uint16_t port,
                                   const std::string& namespaceName) {
    // Written by the opener thread and read only after the join. It stays empty when the namespace
    // can't be opened or entered, which Open reports as nothing.
    platform::UniqueFd fd;
    std::thread opener([&] {
        const std::string path = "/run/netns/" + namespaceName;
        const int ns = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (ns < 0) {
            return;
        }
        if (::setns(ns, CLONE_NEWNET) == 0) {
            fd = OpenHere(address, port);
        }
        ::close(ns);
    });
    opener.join();
    return fd;
}

} // namespace

std::uint32_t AddressValue(const std::string& text) {
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1 ? ntohl(address.s_addr) : 0;
}

std::optional<UdpPeer> UdpPeer::Open(std::uint32_t address, std::uint16_t port,
                                     const std::string& namespaceName) {
    platform::UniqueFd fd =
        namespaceName.empty() ? OpenHere(address, port) : OpenInNamespace(address, port, namespaceName);
    if (!fd) {
        return std::nullopt;
    }
    return UdpPeer(std::move(fd));
}

// Asked of the socket, because Open may have been given port 0.
std::uint16_t UdpPeer::Port() const {
    return platform::BoundPortOf(fd.Get());
}

bool UdpPeer::SendTo(std::uint32_t address, std::uint16_t port, std::string_view bytes) const {
    const sockaddr_in target = platform::SocketAddress(address, port);
    const ssize_t sent = ::sendto(fd.Get(), bytes.data(), bytes.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&target), sizeof target);
    return sent == static_cast<ssize_t>(bytes.size());
}

std::optional<PeerDatagram> UdpPeer::Receive(std::chrono::milliseconds limit) const {
    pollfd ready{fd.Get(), POLLIN, 0};
    int polled;
    while ((polled = ::poll(&ready, 1, static_cast<int>(limit.count()))) < 0 && errno == EINTR) {
    }
    if (polled <= 0) {
        return std::nullopt;
    }
    // Larger than the greatest IPv4 UDP payload, 65507 bytes, so no datagram is cut short.
    char buffer[65536];
    char control[CMSG_SPACE(sizeof(in_pktinfo))];
    sockaddr_in from{};
    iovec part{buffer, sizeof buffer};
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // poll can report a datagram that the kernel then discards, for example for a bad checksum;
    // without MSG_DONTWAIT the call could then block past the limit.
    const ssize_t length = ::recvmsg(fd.Get(), &message, MSG_DONTWAIT);
    // Only a negative length is a failure; 0 is an empty datagram and is returned as one.
    if (length < 0) {
        return std::nullopt;
    }
    PeerDatagram datagram;
    datagram.bytes.assign(buffer, static_cast<std::size_t>(length));
    datagram.source = ntohl(from.sin_addr.s_addr);
    datagram.sourcePort = ntohs(from.sin_port);
    for (cmsghdr* item = CMSG_FIRSTHDR(&message); item != nullptr; item = CMSG_NXTHDR(&message, item)) {
        if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_PKTINFO) {
            // Copied out because the control data need not be aligned for the struct. ipi_addr is
            // the destination in the packet's header, so a limited broadcast shows as kBroadcast
            // and not as the receiver's own address.
            in_pktinfo info{};
            std::memcpy(&info, CMSG_DATA(item), sizeof info);
            datagram.destination = ntohl(info.ipi_addr.s_addr);
        }
    }
    return datagram;
}

} // namespace lab
