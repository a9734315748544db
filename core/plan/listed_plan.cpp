/*
 * Reviews a plan against the listed modules and puts the outcome into words. ReviewPlanAgainstList
 * makes the review that the other functions read. IsSent is the single test for what goes out,
 * used by both ModulesToSend and the summary, so the number shown matches what is sent.
 */
#include "core/plan/listed_plan.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

PlanReview ReviewPlanAgainstList(std::span<const PlannedModule> plan,
                                 std::span<const VORN_ModuleScanResponseType> listed,
                                 const platform::StationInterfacesReading& station) {
    // The lookup gives no password for any MAC, so the review may report missing passwords; those
    // problems are removed right after.
    PlanReview review = ReviewPlan(
        plan, listed, [](const MacAddress&) { return std::optional<std::string_view>(); }, station,
        std::string(kNotListedReason));
    // Without any password given, the password's only problem is that none is: the batch asks for it.
    std::erase_if(review.problems,
                  [](const PlanProblem& problem) { return problem.field == ConfigField::Password; });
    return review;
}

// Problems play no part here: a module with one still counts as sent once the user agrees.
bool IsSent(const ModuleReview& module) {
    return module.firstOfItsMac && module.record && !module.changes.empty();
}

std::vector<PlannedModule> ModulesToSend(const PlanReview& review) {
    std::vector<PlannedModule> sent;
    for (const ModuleReview& module : review.modules) {
        if (IsSent(module)) {
            sent.push_back(module.planned);
        }
    }
    return sent;
}

std::string ReviewedModuleText(const ModuleReview& module) {
    // The order matters: a repeated MAC is named as such even when it is not listed or has no
    // changes, in step with the counts of PlanSummaryText.
    if (!module.firstOfItsMac) {
        return "planned on an earlier line";
    }
    if (!module.record) {
        return "not listed";
    }
    if (module.changes.empty()) {
        return "unchanged";
    }
    return Counted(module.changes.size(), "change", "changes");
}

std::string PlanSummaryText(const PlanReview& review) {
    std::size_t sent = 0;
    std::size_t unchanged = 0;
    std::size_t notListed = 0;
    for (const ModuleReview& module : review.modules) {
        if (IsSent(module)) {
            ++sent;
        } else if (module.firstOfItsMac && !module.record) {
            ++notListed;
        } else if (module.firstOfItsMac) {
            // A repeated MAC that is not sent falls through all three branches. It counts only in
            // the total, so four lines can read "4 modules planned: 2 to send, 1 unchanged".
            ++unchanged;
        }
    }
    std::string text = Counted(review.modules.size(), "module", "modules") +
                       " planned: " + std::to_string(sent) + " to send";
    if (unchanged > 0) {
        text += ", " + std::to_string(unchanged) + " unchanged";
    }
    if (notListed > 0) {
        text += ", " + std::to_string(notListed) + " not listed";
    }
    return text;
}

std::string PlanSendAnywayText(std::size_t problems) {
    return "The plan has " + Counted(problems, "problem", "problems") +
           ", listed under Problems.\n\nSend anyway?";
}
