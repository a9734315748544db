// What a module does with a configure request addressed to it: a protected module first compares the
// request's password with its own (a request without one carries the empty password) and refuses it
// when they differ, changing nothing; otherwise it takes every item given. Items for a setting the
// module lacks (DHCP, host name), and items for a setting the module ignores, are passed over. A new
// password replaces the old one; an empty one removes the protection.
#pragma once

#include "tools/vorn-sim/received_configure.h"
#include "tools/vorn-sim/sim_module.h"

#include <string>

namespace vornsim {

enum class ConfigureOutcome { Reconfigured, InvalidPassword };

[[nodiscard]] ConfigureOutcome ApplyConfigure(SimModule& module, const ConfigureRequest& request);

// The notice the module answers with: "Reconfigured: <MAC>" or "Invalid Password: <MAC>", with its NUL.
[[nodiscard]] std::string ConfigureReply(ConfigureOutcome outcome, const MacAddress& mac);

} // namespace vornsim
