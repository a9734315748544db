#include "core/binding/send_failure_text.h"

#include <cerrno>
#include <cstring>

int LastSendFailureReason() {
    return errno;
}

bool IsTooLongReason(int reason) {
    return reason == EMSGSIZE;
}

bool IsPortInUseReason(int reason) {
    return reason == EADDRINUSE;
}

std::string SystemErrorText(int reason) {
    char buffer[256];
    // The GNU variant: the text may be a static one rather than the buffer.
    return ::strerror_r(reason, buffer, sizeof buffer);
}
