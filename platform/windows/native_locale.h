// A thread locale as Windows names it: a locale identifier of GetThreadLocale/SetThreadLocale.
#pragma once

#include <windows.h>

namespace platform {

using NativeLocale = LCID;

} // namespace platform
