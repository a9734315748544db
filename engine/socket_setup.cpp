/*
 * Opens the engine's socket through the platform set-up, then enlarges its receive buffer, makes
 * it non-blocking and reads back the port, closing it again if a required step fails.
 */
#include "engine/socket_setup.h"

#include "os_error.h"
#include "platform/udp_setup.h"

#include <utility>

namespace vorn {
namespace {

EngineSocket Failed(int reason) {
    return {NativeSocket(), reason, 0};
}

} // namespace

EngineSocket OpenEngineSocket(std::uint16_t port, std::uint32_t bindAddress) {
    platform::BoundUdpSocket opened = platform::OpenBroadcastUdp(bindAddress, port);
    if (!opened.socket) {
        return Failed(opened.reason);
    }
    NativeSocket socket = std::move(opened.socket);
    if (!platform::SetSocketOption(socket.Get(), SOL_SOCKET, SO_RCVBUF, platform::kBurstBufferBytes)) {
        // The reason is taken before the return closes the socket, which could overwrite it.
        return Failed(LastOsError());
    }
    // Every receive asks not to wait anyway.
    (void)platform::SetNonBlocking(socket.Get());
    const std::uint16_t bound = platform::BoundPortOf(socket.Get());
    if (bound == 0) {
        return Failed(LastOsError());
    }
    return {std::move(socket), 0, bound};
}

} // namespace vorn
