/*
 * Gives each outcome its fixed word, as a view of a string literal that stays valid for the whole
 * run.
 */
#include "core/changes/configure_outcome.h"

std::string_view ConfigureOutcomeWord(ConfigureOutcome outcome) {
    switch (outcome) {
    case ConfigureOutcome::Confirmed:
        return "confirmed";
    case ConfigureOutcome::Unchanged:
        return "unchanged";
    case ConfigureOutcome::Differs:
        return "differs";
    case ConfigureOutcome::Unverified:
        return "unverified";
    case ConfigureOutcome::NoAnswer:
        return "no answer";
    case ConfigureOutcome::InvalidPassword:
        return "invalid password";
    case ConfigureOutcome::NotSent:
        return "not sent";
    case ConfigureOutcome::Failed:
        // Leaves the switch, so a value outside the enumeration also reads as "failed".
        break;
    }
    return "failed";
}
