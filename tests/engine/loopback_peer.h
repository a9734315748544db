// A UDP socket on 127.0.0.1 that plays a module towards an engine on the same host: it sends
// datagrams to the engine's port. Bound to a port the system chooses.
#pragma once

#include "socket_layer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::test {

class LoopbackPeer {
public:
    LoopbackPeer();

    [[nodiscard]] std::uint16_t Port() const;
    // Sends the bytes as one datagram to 127.0.0.1:port; true when all were sent.
    [[nodiscard]] bool SendTo(std::uint16_t port, std::string_view bytes) const;

private:
    SocketLayer socketLayer;
    NativeSocket socket;
};

// The answer of a module whose MAC ends in the two bytes of index, in the form modules send it,
// with its NUL.
[[nodiscard]] std::string AnswerOf(std::uint16_t index);

} // namespace vorn::test
