// What the engine's loopback tests need of the system's sockets: the loopback address and a wait
// until a socket holds a datagram (poll on Linux, WSAPoll on Windows). The tests' own sockets are made
// with the engine's set-up (socket_setup.h), so that they work the same on both systems; a
// SocketLayer keeps Winsock started for as long as a test holds one.
#pragma once

#include "socket_layer.h"

#include <chrono>
#include <cstdint>

namespace vorn::test {

inline constexpr std::uint32_t kLoopbackAddress = 0x7F000001;

// The reason a bind to a port that another socket holds fails with (EADDRINUSE, WSAEADDRINUSE).
extern const int kPortTakenReason;

// True once a datagram waits in socket; false when none came within patience.
[[nodiscard]] bool WaitReadable(NativeSocketHandle socket, std::chrono::milliseconds patience);

} // namespace vorn::test
