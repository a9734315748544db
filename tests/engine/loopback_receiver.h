// The fixture of the tests that read an engine socket themselves: a socket on 127.0.0.1 at a port the
// system chose, made with the engine's set-up, and a peer that sends to it.
#pragma once

#include "engine/socket_setup.h"
#include "platform/udp_setup.h"
#include "tests/engine/loopback_peer.h"
#include "tests/engine/loopback_socket.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorn::test {

class LoopbackReceiverTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(socket);
        port = platform::BoundPortOf(socket.Get());
        ASSERT_NE(port, 0);
    }

    // True once something waits in the socket; loopback delivers what was sent before it returns.
    bool Waiting() { return WaitReadable(socket.Get(), kPatience); }

    SocketLayer socketLayer;
    NativeSocket socket{OpenEngineSocket(0, kLoopbackAddress).socket};
    std::uint16_t port = 0;
    LoopbackPeer peer;
};

} // namespace vorn::test
