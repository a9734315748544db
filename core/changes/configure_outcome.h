// How a configure attempt on one module ended, in the words that the change log, vornctl's messages
// and its apply report share. Pure.
#pragma once

#include <string_view>

enum class ConfigureOutcome {
    Confirmed,       // the module's fresh answer shows every value sent
    Unchanged,       // the module already had the values; nothing was sent
    Differs,         // "Reconfigured", but the module's fresh answer shows other values
    Unverified,      // "Reconfigured", and no fresh answer checked every value sent: none came, none was
                     // asked for, or it lacks values sent
    NoAnswer,        // sent, and the module said nothing within the wait
    InvalidPassword, // sent, and the module refused the password
    NotSent,         // planned, and never sent: refused, not found, or the run stopped first
    Failed,          // sent, and what should follow could not be done (the scan that checks it)
};

// "confirmed", "unchanged", "differs", "unverified", "no answer", "invalid password", "not sent",
// "failed".
[[nodiscard]] std::string_view ConfigureOutcomeWord(ConfigureOutcome outcome);
