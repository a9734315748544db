// The simulator's socket as POSIX has it: a file descriptor.
#pragma once

#include "file_descriptor.h"

namespace vornsim {

using NativeSocket = FileDescriptor;
using NativeSocketHandle = int;

} // namespace vornsim
