/*
 * Sends one datagram, choosing the route by its address. SendDatagram gives a limited broadcast to
 * SendOn once per broadcast interface and everything else to SendPlain. Both pass the system's
 * count through Whole, so a send counts only when the full size was taken, and a failed one leaves
 * its reason in errno.
 */
#include "engine/send_datagram.h"

#include "engine/posix/broadcast_interfaces.h"
#include "os_error.h"
#include "platform/udp_setup.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace vorn {
namespace {

// A send that took part of the datagram leaves no reason of its own: it is one of size.
bool Whole(ssize_t sent, std::string_view datagram) {
    if (sent >= 0 && sent != static_cast<ssize_t>(datagram.size())) {
        SetLastOsError(kTooLongReason);
    }
    return sent == static_cast<ssize_t>(datagram.size());
}

bool SendPlain(int socket, std::string_view datagram, const sockaddr_in& target) {
    const ssize_t sent = ::sendto(socket, datagram.data(), datagram.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&target), sizeof target);
    return Whole(sent, datagram);
}

// IP_PKTINFO names the interface to leave by; the source address is then that interface's.
bool SendOn(unsigned interface, int socket, std::string_view datagram, const sockaddr_in& target) {
    sockaddr_in name = target;
    iovec payload{const_cast<char*>(datagram.data()), datagram.size()};
    // CMSG_FIRSTHDR treats the start of this buffer as a cmsghdr, hence the alignment; CMSG_SPACE
    // includes the trailing padding, while cmsg_len below takes CMSG_LEN, without it.
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};

    msghdr message{};
    message.msg_name = &name;
    message.msg_namelen = sizeof name;
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;

    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_ifindex = static_cast<int>(interface);
    std::memcpy(CMSG_DATA(header), &info, sizeof info);

    return Whole(::sendmsg(socket, &message, 0), datagram);
}

} // namespace

bool SendDatagram(NativeSocketHandle socket, std::string_view datagram, std::uint32_t address,
                  std::uint16_t port) {
    const sockaddr_in target = platform::SocketAddress(address, port);
    // All ones reads the same in either byte order, so the host-order address compares directly.
    if (address == INADDR_BROADCAST) {
        const std::vector<unsigned> interfaces = BroadcastInterfaces();
        if (!interfaces.empty()) {
            bool taken = false;
            for (const unsigned interface : interfaces) {
                // SendOn stands before the || so that it runs for every interface; the other way
                // round, the first success would skip the rest. With results false, true, false
                // the answer is true.
                taken = SendOn(interface, socket, datagram, target) || taken;
            }
            return taken;
        }
    }
    return SendPlain(socket, datagram, target);
}

} // namespace vorn
