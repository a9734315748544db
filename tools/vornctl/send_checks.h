// The checks before a configure request is sent, as vornctl makes them, on the dialog's values at
// "Set" (after ApplyConfigureChanges) and the module's answer they were filled from: the refusals of
// configure_refusals.h, which nothing overrides, and the "Send anyway?" questions of
// configure_questions.h, which --force passes (vornctl has nobody to ask, so a question refuses
// unless forced). Every reason in words, in the order the dialog gives them. Pure.
#pragma once

#include "tools/vornctl/vornctl_command.h"

#include "core/configure/config_dialog_data.h"
#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornctl {

struct SendCheckResult {
    std::vector<std::string> refusals;
    std::vector<std::string> questions; // empty when forced

    [[nodiscard]] bool Passed() const { return refusals.empty() && questions.empty(); }
};

// listed: the modules that answered, for the question about an address another module has.
[[nodiscard]] SendCheckResult CheckBeforeSending(const ConfigDialogData& dialog,
                                                 const VORN_ModuleScanResponseType& reported,
                                                 std::span<const VORN_ModuleScanResponseType> listed,
                                                 const platform::StationInterfacesReading& station,
                                                 ForceChoice force);

inline constexpr std::string_view kNotSentUnlessForcedText =
    "nothing was sent: --force sends it all the same";

} // namespace vornctl
