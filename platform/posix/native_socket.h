// A socket as POSIX has it: a file descriptor, closed by its holder. The engine, vorn-sim and the tests'
// peers hold their sockets in it.
#pragma once

#include "platform/unique_fd.h"

namespace platform {

using NativeSocket = UniqueFd;
using NativeSocketHandle = int;
inline constexpr NativeSocketHandle kNoSocket = -1;

} // namespace platform
