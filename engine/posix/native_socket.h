// The engine's socket as POSIX has it: a file descriptor, closed by its holder.
#pragma once

#include "platform/unique_fd.h"

namespace vorn {

using NativeSocket = platform::UniqueFd;
using NativeSocketHandle = int;
inline constexpr NativeSocketHandle kNoSocket = -1;

// Nothing to start: the socket calls are the system's own.
class SocketLayer {};

} // namespace vorn
