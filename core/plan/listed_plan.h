// A plan held against the window's list for "Apply plan...": the review of plan_review.h with the
// listed modules as those that answered, and what the review dialog says and sends. The window asks
// for a protected module's password when its batch sends, so a missing password is no problem of the
// plan here; every other problem is vornctl apply's. What is sent follows vornctl apply --force: the
// first line of each MAC whose module is listed and has a change, in the order of the plan (a request
// the checks before sending refuse is then not sent, and said so, by whoever sends). Pure.
#pragma once

#include "core/plan/plan_review.h"

#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The problem of a planned MAC that the list does not hold.
inline constexpr std::string_view kNotListedReason = "no module with this MAC is listed";

[[nodiscard]] PlanReview ReviewPlanAgainstList(std::span<const PlannedModule> plan,
                                               std::span<const VORN_ModuleScanResponseType> listed,
                                               const platform::StationInterfacesReading& station);

// Whether the module's line is sent: its MAC's first line, listed, with a change.
[[nodiscard]] bool IsSent(const ModuleReview& module);

// The planned modules of the lines that are sent, in the order of the plan.
[[nodiscard]] std::vector<PlannedModule> ModulesToSend(const PlanReview& review);

// What a planned module's row says: "not listed", "planned on an earlier line", "unchanged", or
// "2 changes" (each change is its own line under it, DescribeChange).
[[nodiscard]] std::string ReviewedModuleText(const ModuleReview& module);

// "4 modules planned: 2 to send, 1 unchanged, 1 not listed" (the kinds that have none left out).
[[nodiscard]] std::string PlanSummaryText(const PlanReview& review);

// The question asked once before a plan with problems is sent.
[[nodiscard]] std::string PlanSendAnywayText(std::size_t problems);
