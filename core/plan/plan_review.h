// A plan (vornctl apply's, or the window's "Apply plan...") held against the modules that answered the scan:
// for every planned module what would change (field: now -> planned), and every problem of the plan in words,
// each naming its line and MAC: a MAC that did not answer, a MAC planned twice, two planned modules that
// would have one IP address, a planned IP address that a module outside the plan has, a planned MAC that more
// than one module reports (clones, whom one request reaches), an address planned for a module whose DHCP
// stays on, a protected module without a password, and whatever else the checks before sending
// (core/configure/send_checks.h, the rules of vornctl configure too) find in each module's request. For a new
// IP address the plan's own address checks stand for the question about an address another module has, as
// they know where every planned module goes; an IP address kept is asked about against the modules outside
// the plan. A value the plan leaves empty is not a change. Of planned modules that would share an IP address,
// each names the next one. The time taken grows with the plan and the field alike, not with their product.
// Pure.
#pragma once

#include "core/plan/configure_plan.h"

#include "core/configure/settings_confirmation.h"
#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PlannedChange {
    ConfigField field = ConfigField::IpAddress;
    std::string now;     // in words, "nothing" for a value the module does not report
    std::string planned; // in words

    bool operator==(const PlannedChange&) const = default;
};

struct ModuleReview {
    PlannedModule planned;
    std::optional<VORN_ModuleScanResponseType> record; // nothing: the module did not answer
    std::vector<PlannedChange> changes;                // empty: the module already matches the plan
    bool firstOfItsMac = true;                         // false: its MAC is planned on an earlier line
};

struct PlanProblem {
    std::size_t line = 0; // of the plan
    MacAddress mac{};
    std::optional<ConfigField> field; // nothing: the line's problem rather than one field's
    std::string reason;               // in words

    bool operator==(const PlanProblem&) const = default;
};

struct PlanReview {
    std::vector<ModuleReview> modules; // in the order of the plan
    std::vector<PlanProblem> problems;
};

// The planned change as the settings a request for it would carry (for a module whose request was never
// sent, what it would have changed). A value the plan leaves out is left out, except the host name, which
// every request carries: the module's own when the plan keeps it and `before` reports one. before: the
// module's answer, or one that reports nothing but the MAC for a module not listed.
[[nodiscard]] SentSettings PlannedSettings(const ConfigureChanges& changes,
                                           const VORN_ModuleScanResponseType& before);

// "line 2, 02-00-00-00-00-01: planned twice, on line 1 already".
[[nodiscard]] std::string DescribeProblem(const PlanProblem& problem);

// The changes the plan's values make to the module (field: now -> planned), in the order of
// kComparedFields; a value the plan leaves empty is none, nor is one equal to what the module reports.
[[nodiscard]] std::vector<PlannedChange> ChangesOf(const ConfigureChanges& changes,
                                                   const VORN_ModuleScanResponseType& record);

// scanned: every module that answered; passwordFor: the password at hand for a MAC, if any; station:
// this computer's addresses; notFound: the problem of a MAC that did not answer, in words ("no module
// with this MAC answered the scan within 2 s").
[[nodiscard]] PlanReview
ReviewPlan(std::span<const PlannedModule> plan, std::span<const VORN_ModuleScanResponseType> scanned,
           const std::function<std::optional<std::string_view>(const MacAddress&)>& passwordFor,
           const platform::StationInterfacesReading& station, const std::string& notFound);

// "Problems (2):" over the list of a review's problems, or "No problems found." for none.
[[nodiscard]] std::string ProblemsHeading(std::size_t problems);

// "IP address: 198.18.0.10 -> 198.18.1.10".
[[nodiscard]] std::string DescribeChange(const PlannedChange& change);
