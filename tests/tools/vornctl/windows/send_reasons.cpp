#include "tests/tools/vornctl/send_reasons.h"

#include "platform/windows/error_text.h"

#include <winsock2.h>

namespace vornctl::test {
namespace {

// The texts differ between Windows and Wine: the system gives them.
SendReason Reason(int number) {
    return {number, platform::ErrorText(static_cast<unsigned long>(number))};
}

} // namespace

int PortTakenReason() {
    return WSAEADDRINUSE;
}

int TooLongReason() {
    return WSAEMSGSIZE;
}

SendReason NoRouteReason() {
    return Reason(WSAENETUNREACH);
}

// The engine's own reason for a lock not obtained in time.
SendReason EngineBusyReason() {
    return Reason(ERROR_BUSY);
}

} // namespace vornctl::test
