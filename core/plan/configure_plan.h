// The plan of vornctl apply and the window's "Apply plan...": a CSV file (core/csv/csv_records.h) whose
// heading line names its columns, "mac" and any of "ip", "mask", "gateway", "dns1", "dns2", "hostname" and
// "dhcp" (in any order and case), then one line per module. A cell left empty keeps the module's value; an
// address is written as on the command line, dhcp is "on" or "off", a host name has at most kLongestHostName
// characters. Every line that cannot be used is an error naming its line and column; a plan with errors has
// no modules. A text that is not CSV as expected (plan_shape.h) is one error that says what it looks like.
// Pure.
#pragma once

#include "core/modules/mac_text.h"
#include "core/plan/planned_module.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PlanRead {
    std::vector<PlannedModule> modules;
    std::vector<std::string> errors;

    bool operator==(const PlanRead&) const = default;
};

[[nodiscard]] PlanRead ParseConfigurePlan(std::string_view text);
