// vornctl scan: one scan for the wait of the command, then the modules that answered with their
// warnings, in the format of the command, on out. The station's interfaces decide two of the warnings;
// when they could not be read, err says so and those two are left out. Success when at least one
// module answered, NothingFound when none did (with a note on err), WarningsFound instead of Success
// when the command fails on warnings and a module has one, EngineFailed when the scan request could
// not be sent. Main thread only.
#pragma once

#include "core/binding/engine_library.h"
#include "platform/station_interfaces.h"
#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include <ostream>

namespace vornctl {

[[nodiscard]] ExitStatus RunScanCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                                        const platform::StationInterfacesReading& station, std::ostream& out,
                                        std::ostream& err);

} // namespace vornctl
