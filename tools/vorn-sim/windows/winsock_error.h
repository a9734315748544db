// The text of a Winsock or Win32 error number, as the system words it, for the simulator's messages.
#pragma once

#include <string>

namespace vornsim {

[[nodiscard]] std::string ErrorText(unsigned long error);

} // namespace vornsim
