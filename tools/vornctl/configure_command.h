// vornctl configure: a scan until the module with the command's MAC has answered (at most the wait),
// then the module configured and confirmed as module_configure.h says. "Reconfigured" and the
// confirmation go to out, every message to err. Main thread only.
#pragma once

#include "engine_library.h"
#include "password_input.h"
#include "vornctl_command.h"
#include "vornctl_exit_status.h"

#include <ostream>

namespace vornctl {

[[nodiscard]] ExitStatus RunConfigureCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                                             const PasswordEntries& passwords, std::ostream& out,
                                             std::ostream& err);

} // namespace vornctl
