// The reason the system gave for the last failed call of the calling thread, where this platform
// keeps it (errno here). A send that fails leaves its reason there for the caller of the export.
#pragma once

#include <cerrno>

namespace vorn {

[[nodiscard]] inline int LastOsError() {
    return errno;
}

inline void SetLastOsError(int reason) {
    errno = reason;
}

} // namespace vorn
