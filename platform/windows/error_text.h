// The text of a Win32 or Winsock error number as the system words it (FormatMessage), without its
// closing full stop, for the messages of the Windows build; "error N" when the system has none.
#pragma once

#include <string>

namespace platform {

[[nodiscard]] std::string ErrorText(unsigned long error);

} // namespace platform
