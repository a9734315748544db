// The engine's socket layer as POSIX has it: nothing to start, the socket calls are the system's own.
#pragma once

#include "native_socket.h"

namespace vorn {

using platform::kNoSocket;
using platform::NativeSocket;
using platform::NativeSocketHandle;

class SocketLayer {};

} // namespace vorn
