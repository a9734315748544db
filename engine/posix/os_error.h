// The reason the system gave for the last failed call of the calling thread, where POSIX keeps it:
// errno. A send that fails leaves its reason there for the caller of the export.
#pragma once

#include <cerrno>

namespace vorn {

// The engine's own reasons: the lock not obtained in time, a request too long for one datagram.
inline constexpr int kBusyReason = EBUSY;
inline constexpr int kTooLongReason = EMSGSIZE;

[[nodiscard]] inline int LastOsError() {
    return errno;
}

inline void SetLastOsError(int reason) {
    errno = reason;
}

} // namespace vorn
