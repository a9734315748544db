#include "core/binding/send_failure_text.h"

#include "platform/windows/error_text.h"

#include <vorn/vorn.h>

#include <winsock2.h>

// vorn.dll leaves the reason of a failed send as the thread's last error, Winsock's code for a socket
// call (WSAGetLastError reads the same place).
int LastSendFailureReason() {
    return static_cast<int>(::GetLastError());
}

bool IsTooLongReason(int reason) {
    return reason == WSAEMSGSIZE;
}

std::string SendFailureText(int reason) {
    if (reason == WSAEADDRINUSE) {
        return "Port " + std::to_string(VORN_PORT) + " is in use by another program";
    }
    // An engine that failed without leaving a reason would otherwise be reported as "success".
    if (reason == 0) {
        return "The engine gave no reason";
    }
    return platform::ErrorText(static_cast<unsigned long>(reason));
}
