// vornctl apply: a plan (configure_plan.h) carried out on the modules that answer one scan. First the
// plan, the passwords and the scan are read and the plan reviewed (plan_review.h). A dry run prints
// every planned module's changes, the request that would carry them as the engine would send it
// (passwords as "***"), and every problem, and sends nothing. Otherwise a plan with problems is refused
// before anything is sent, unless forced (in JSON an object with the problems goes to out); then the
// planned modules are configured and confirmed one at a time (module_configure.h), a module that
// already matches the plan is left alone, each line done is shown on err (apply_progress.h), and the
// report (apply_report.h) goes to out. A stop request ends the work after the module under way; the
// report still lists every line, those never sent "not sent", and the status is the stop's (129, 130,
// 143). Every request sent, and every line left unsent by the stop, goes into the change log as
// logged_attempt.h says. Messages go to err. Main thread only.
#pragma once

#include "core/binding/engine_library.h"
#include "core/changes/change_log.h"
#include "core/plan/configure_plan.h"
#include "platform/station_interfaces.h"
#include "tools/vornctl/apply_progress.h"
#include "tools/vornctl/interrupt_request.h"
#include "tools/vornctl/module_passwords.h"
#include "tools/vornctl/password_input.h"
#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace vornctl {

// What apply reads before the engine is loaded, so that unusable input stops it before anything is
// sent. The passwords are wiped when it goes.
class ApplyInputs {
public:
    // The reasons go to err; false when the plan or the passwords cannot be used.
    [[nodiscard]] bool Read(const VornctlCommand& command, int input, int prompt, std::ostream& err);

    [[nodiscard]] const std::vector<PlannedModule>& Plan() const { return plan; }

    // The password for the module, when one was given. Valid while this object lives.
    [[nodiscard]] std::optional<std::string_view> PasswordFor(const MacAddress& mac) const;

private:
    std::vector<PlannedModule> plan;
    PasswordInput commonPassword;
    ModulePasswords modulePasswords;
    bool fromFile = false;
};

[[nodiscard]] ExitStatus RunApplyCommand(const EngineEntryPoints& engine, const VornctlCommand& command,
                                         const ApplyInputs& inputs,
                                         const platform::StationInterfacesReading& station,
                                         const std::function<StopSignal()>& stopRequested,
                                         ProgressStyle progress, ChangeLog& changeLog, std::ostream& out,
                                         std::ostream& err);

} // namespace vornctl
