#include "engine/send_datagram.h"

#include "engine/windows/broadcast_adapters.h"
#include "os_error.h"

#include <ws2tcpip.h>

namespace vorn {
namespace {

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr.s_addr = htonl(address);
    return result;
}

bool SendPlain(SOCKET socket, std::string_view datagram, const sockaddr_in& target) {
    const int sent = ::sendto(socket, datagram.data(), static_cast<int>(datagram.size()), 0,
                              reinterpret_cast<const sockaddr*>(&target), sizeof target);
    return sent == static_cast<int>(datagram.size());
}

// Windows sends a limited broadcast by one adapter only, unless the socket is bound to an address of
// the adapter it is to leave by. A socket of its own per send, at a port the system chooses, keeps the
// engine's socket bound to every address: the modules answer to port 3250 whatever the sender's.
bool SendFrom(std::uint32_t adapterAddress, std::string_view datagram, const sockaddr_in& target) {
    NativeSocket socket(
        ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT));
    if (!socket) {
        return false;
    }
    const BOOL on = TRUE;
    const sockaddr_in local = SocketAddress(adapterAddress, 0);
    const bool sent = ::setsockopt(socket.Get(), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on),
                                   sizeof on) == 0 &&
                      ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                      SendPlain(socket.Get(), datagram, target);
    // Closing the socket must not take the place of the reason a failed step left.
    const int reason = LastOsError();
    socket.Reset();
    SetLastOsError(reason);
    return sent;
}

} // namespace

bool SendDatagram(NativeSocketHandle socket, std::string_view datagram, std::uint32_t address,
                  std::uint16_t port) {
    const sockaddr_in target = SocketAddress(address, port);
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
