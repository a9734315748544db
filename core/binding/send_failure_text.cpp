#include "core/binding/send_failure_text.h"

#include <vorn/vorn.h>

std::string SendFailureText(int reason) {
    if (IsPortInUseReason(reason)) {
        return "Port " + std::to_string(VORN_PORT) + " is in use by another program";
    }
    // An engine that failed without leaving a reason would otherwise be reported as "Success".
    if (reason == 0) {
        return "The engine gave no reason";
    }
    return SystemErrorText(reason);
}
