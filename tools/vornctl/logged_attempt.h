// vornctl's lines of the change log (core/changes): one per module that a configure or an apply sent a
// request to, and one per apply line that was planned and never sent because the run was stopped. A
// request refused before sending, a module not found and a module already matching its plan were not
// attempted and leave no line. Main thread only.
#pragma once

#include "tools/vornctl/module_configure.h"
#include "tools/vornctl/password_input.h"
#include "tools/vornctl/vornctl_command.h"

#include "core/changes/change_log.h"
#include "core/changes/configure_outcome.h"
#include "core/modules/mac_text.h"
#include "core/plan/plan_review.h"

#include <optional>
#include <ostream>
#include <vector>

namespace vornctl {

// What the log says of a module configured; nothing when its request was not sent.
[[nodiscard]] std::optional<ConfigureOutcome> LoggedOutcome(const ModuleConfigured& configured,
                                                            ReadBackChoice readBack);

// Appends the line, with this moment's time; a new password given counts as "password changed". The
// first failure is told on err.
void LogAttempt(ChangeLog& log, const MacAddress& mac, const std::vector<PlannedChange>& changes,
                const PasswordEntries& passwords, ConfigureOutcome outcome, std::ostream& err);

} // namespace vornctl
