/*
 * Waits with poll for a socket to become readable, where a timeout and a failed call both give
 * false.
 */
#include "tests/engine/loopback_socket.h"

#include <poll.h>

#include <cerrno>

namespace vorn::test {

const int kPortTakenReason = EADDRINUSE;

bool WaitReadable(NativeSocketHandle socket, std::chrono::milliseconds patience) {
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(patience.count())) == 1;
}

} // namespace vorn::test
