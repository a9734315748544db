#include "engine/send_datagram.h"

#include "engine/windows/broadcast_adapters.h"
#include "os_error.h"
#include "platform/udp_setup.h"

namespace vorn {
namespace {

bool SendPlain(SOCKET socket, std::string_view datagram, const sockaddr_in& target) {
    const int sent = ::sendto(socket, datagram.data(), static_cast<int>(datagram.size()), 0,
                              reinterpret_cast<const sockaddr*>(&target), sizeof target);
    return sent == static_cast<int>(datagram.size());
}

// Windows sends a limited broadcast by one adapter only, unless the socket is bound to an address of
// the adapter it is to leave by. A socket of its own per send, at a port the system chooses, keeps the
// engine's socket bound to every address: the modules answer to port 3250 whatever the sender's.
bool SendFrom(std::uint32_t adapterAddress, std::string_view datagram, const sockaddr_in& target) {
    platform::BoundUdpSocket opened = platform::OpenBroadcastUdp(adapterAddress, 0);
    if (!opened.socket) {
        SetLastOsError(opened.reason);
        return false;
    }
    const bool sent = SendPlain(opened.socket.Get(), datagram, target);
    // Closing the socket must not take the place of the reason a failed send left.
    const int reason = LastOsError();
    opened.socket.Reset();
    SetLastOsError(reason);
    return sent;
}

} // namespace

bool SendDatagram(NativeSocketHandle socket, std::string_view datagram, std::uint32_t address,
                  std::uint16_t port) {
    const sockaddr_in target = platform::SocketAddress(address, port);
    if (address == INADDR_BROADCAST) {
        const std::vector<std::uint32_t> adapters = BroadcastAdapterAddresses();
        if (!adapters.empty()) {
            bool taken = false;
            for (const std::uint32_t adapter : adapters) {
                taken = SendFrom(adapter, datagram, target) || taken;
            }
            return taken;
        }
    }
    return SendPlain(socket, datagram, target);
}

} // namespace vorn
