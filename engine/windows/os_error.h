// The reason the system gave for the last failed call of the calling thread, where Windows keeps it:
// the thread's last-error code, which WSAGetLastError reads for Winsock calls too. A send that fails
// leaves its reason there (GetLastError) for the caller of the export.
#pragma once

#include <winsock2.h>

namespace vorn {

// The engine's own reasons: the lock not obtained in time, a request too long for one datagram.
inline constexpr int kBusyReason = ERROR_BUSY;
inline constexpr int kTooLongReason = WSAEMSGSIZE;

[[nodiscard]] inline int LastOsError() {
    return ::WSAGetLastError();
}

inline void SetLastOsError(int reason) {
    ::SetLastError(static_cast<DWORD>(reason));
}

} // namespace vorn
