// The simulator's socket as POSIX has it: a file descriptor.
#pragma once

#include "platform/unique_fd.h"

namespace vornsim {

using NativeSocket = platform::UniqueFd;
using NativeSocketHandle = int;

} // namespace vornsim
