#include "core/binding/send_failure_text.h"

#include "platform/windows/error_text.h"

#include <winsock2.h>

// vorn.dll leaves the reason of a failed send as the thread's last error, Winsock's code for a socket
// call (WSAGetLastError reads the same place).
int LastSendFailureReason() {
    return static_cast<int>(::GetLastError());
}

bool IsTooLongReason(int reason) {
    return reason == WSAEMSGSIZE;
}

bool IsPortInUseReason(int reason) {
    return reason == WSAEADDRINUSE;
}

std::string SystemErrorText(int reason) {
    return platform::ErrorText(static_cast<unsigned long>(reason));
}
