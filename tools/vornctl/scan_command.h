// vornctl scan: one scan for the wait of the command, then the modules that answered, in the format
// of the command, on out. Success when at least one module answered, NothingFound when none did (with a
// note on err), EngineFailed when the scan request could not be sent. Main thread only.
#pragma once

#include "engine_library.h"
#include "vornctl_command.h"
#include "vornctl_exit_status.h"

#include <ostream>

namespace vornctl {

[[nodiscard]] ExitStatus RunScanCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                                        std::ostream& out, std::ostream& err);

} // namespace vornctl
