/*
 * Gathers the texts of the refusals and, unless forced, of the questions, in the order their
 * finders return them.
 */
#include "tools/vornctl/send_checks.h"

#include "core/configure/configure_questions.h"
#include "core/configure/configure_refusals.h"

namespace vornctl {

SendCheckResult CheckBeforeSending(const ConfigDialogData& dialog,
                                   const VORN_ModuleScanResponseType& reported,
                                   std::span<const VORN_ModuleScanResponseType> listed,
                                   const platform::StationInterfacesReading& station, ForceChoice force) {
    SendCheckResult result;
    for (const ConfigRefusal& refusal : FindRefusals(dialog, reported)) {
        result.refusals.push_back(refusal.message);
    }
    // When forced, the questions are not even looked for, so Passed() then depends on the refusals
    // alone.
    if (force == ForceChoice::Ask) {
        for (const SendQuestion& question : FindSendQuestions(dialog, reported, listed, station)) {
            result.questions.push_back(question.reason);
        }
    }
    return result;
}

} // namespace vornctl
