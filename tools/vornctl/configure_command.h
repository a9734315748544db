// vornctl configure: a scan until the module with the command's MAC has answered (at most the wait),
// then the configure sequence of the configuration dialog with the command's changes in place of the
// dialog, then at most the wait again for the module's answer. The answer is a "Reconfigured" notice
// (which names no module) or an invalid-password report about this module; reports about other
// modules are passed over, and notifications from before the request was sent are dropped, as they
// cannot answer it. "Reconfigured" goes to out, every message to err. Main thread only.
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
