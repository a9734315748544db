// A thread locale as POSIX names it: a locale_t of newlocale/uselocale.
#pragma once

#include <locale.h>

namespace platform {

using NativeLocale = locale_t;

} // namespace platform
