#include "core/binding/send_failure_text.h"

#include <vorn/vorn.h>

#include <cerrno>
#include <cstring>

int LastSendFailureReason() {
    return errno;
}

bool IsTooLongReason(int reason) {
    return reason == EMSGSIZE;
}

std::string SendFailureText(int reason) {
    if (reason == EADDRINUSE) {
        return "Port " + std::to_string(VORN_PORT) + " is in use by another program";
    }
    // An engine that failed without leaving a reason would otherwise be reported as "Success".
    if (reason == 0) {
        return "The engine gave no reason";
    }
    char buffer[256];
    // The GNU variant: the text may be a static one rather than the buffer.
    return ::strerror_r(reason, buffer, sizeof buffer);
}
