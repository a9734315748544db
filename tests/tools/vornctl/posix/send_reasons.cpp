#include "tests/tools/vornctl/send_reasons.h"

#include <cerrno>

namespace vornctl::test {

int PortTakenReason() {
    return EADDRINUSE;
}

int TooLongReason() {
    return EMSGSIZE;
}

SendReason NoRouteReason() {
    return {ENETUNREACH, "Network is unreachable"};
}

// The engine's own reason for a lock not obtained in time.
SendReason EngineBusyReason() {
    return {EBUSY, "Device or resource busy"};
}

} // namespace vornctl::test
