/*
 * Picks the plan's source by comparing the name with kPlanFromStandardInput and leaves the reading
 * to ReadPlanChunks or ReadPlanFile.
 */
#include "tools/vornctl/plan_input.h"

#include "core/plan/plan_text.h"
#include "platform/quoted_argument.h"
#include "tools/vornctl/terminal.h"
#include "tools/vornctl/vornctl_command.h"

#include <span>

namespace vornctl {

std::string PlanName(const std::string& planFile) {
    return planFile == kPlanFromStandardInput ? "standard input" : QuotedArgument(planFile);
}

std::string ReadPlanText(const std::string& planFile, int standardInput, std::string& text) {
    if (planFile == kPlanFromStandardInput) {
        // ReadSome tries again after a signal, so a negative count from it is a real read failure.
        return ReadPlanChunks(
            [standardInput](std::span<char> chunk) { return ReadSome(standardInput, chunk); },
            "the plan on standard input", text);
    }
    return ReadPlanFile(planFile, "the plan " + PlanName(planFile), text);
}

} // namespace vornctl
