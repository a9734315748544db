/*
 * Waits with WSAPoll for a socket to become readable, where a timeout and a failed call both give
 * false.
 */
#include "tests/engine/loopback_socket.h"

namespace vorn::test {

const int kPortTakenReason = WSAEADDRINUSE;

bool WaitReadable(NativeSocketHandle socket, std::chrono::milliseconds patience) {
    WSAPOLLFD watched{socket, POLLRDNORM, 0};
    return ::WSAPoll(&watched, 1, static_cast<INT>(patience.count())) == 1;
}

} // namespace vorn::test
