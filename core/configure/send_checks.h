// The checks before a configure request is sent without the dialog's user to read its messages, as
// vornctl configure and vornctl apply make them, on the dialog's values at "Set" and the module's answer
// they were filled from. One rule set for both commands:
// - the refusals of configure_refusals.h;
// - an address given for a module whose DHCP stays on is refused: the module takes its addresses from a
//   DHCP server and would not keep it;
// - a password-protected module without a password is refused: the request could only be refused and
//   would spend a wrong-password attempt;
// - the "Send anyway?" questions of configure_questions.h, unless they are passed (nobody is there to
//   answer them, so a question refuses unless passed).
// Every problem names its field, in the order the dialog gives them. Pure.
#pragma once

#include "core/configure/config_dialog_data.h"
#include "core/configure/config_field.h"
#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <span>
#include <string>
#include <vector>

struct SendProblem {
    ConfigField field;
    std::string reason; // in words, naming the field
    bool operator==(const SendProblem&) const = default;
};

struct SendCheckResult {
    std::vector<SendProblem> refusals;  // nothing overrides them
    std::vector<SendProblem> questions; // empty when passed

    [[nodiscard]] bool Passed() const { return refusals.empty() && questions.empty(); }
};

enum class SendQuestions { Ask, Pass };

// listed: the modules that answered, for the question about an address another module has.
[[nodiscard]] SendCheckResult CheckBeforeSending(const ConfigDialogData& dialog,
                                                 const VORN_ModuleScanResponseType& reported,
                                                 std::span<const VORN_ModuleScanResponseType> listed,
                                                 const platform::StationInterfacesReading& station,
                                                 SendQuestions questions);
