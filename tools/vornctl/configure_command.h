// vornctl configure: a scan until the module with the command's MAC has answered and the answers have
// stopped coming (module_scan.h; at most the wait; the whole wait when a new addressing is to be
// checked against every module that answers), so that its clones are seen too, then the
// module configured and confirmed as module_configure.h says, station being this computer's addresses.
// Changes that leave the module as it is send nothing: "<MAC>: nothing to change", status 0.
// "Reconfigured" and the confirmation go to out, every message to err; with --format json out gets one
// object instead, whatever the outcome once the command runs: "mac", "result" ("confirmed",
// "reconfigured" with --no-confirm, "nothing to change", "unverified", "not confirmed", "not sent",
// "not found", "failed"), "status" (the exit status), "reconfigured", "fields" (the keys of the values not
// confirmed), "details" (every reason in words) and "problems" (what the checks before sending refused,
// json_output.h). A request sent goes into the change log as logged_attempt.h says. Main thread only.
#pragma once

#include "core/binding/engine_library.h"
#include "core/changes/change_log.h"
#include "platform/station_interfaces.h"
#include "tools/vornctl/password_input.h"
#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include <ostream>

namespace vornctl {

// Whether the scan lasts the whole wait: a change that may give the module a new addressing (IP
// address, mask, gateway, DHCP off) is asked about when another module has its IP address, so every
// module must have answered, unless --force passes the questions.
[[nodiscard]] bool ScansTheWholeWait(const VornctlCommand& command);

[[nodiscard]] ExitStatus RunConfigureCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                                             const PasswordEntries& passwords,
                                             const platform::StationInterfacesReading& station,
                                             ChangeLog& changeLog, std::ostream& out, std::ostream& err);

} // namespace vornctl
