// One module configured as the configuration dialog configures it, with the command's changes in place
// of the dialog and the checks before sending (core/configure/send_checks.h) in place of the user who reads
// the dialog's messages: the configure sequence, then at most the wait for the module's answer, then (unless
// told to skip it) the read-back of confirm_settings.h. The answer is a "Reconfigured" notice (which
// names no module) or an invalid-password report about this module; reports about other modules are
// passed over, and notifications from before the request was sent are dropped, as they cannot answer
// it. Shared by vornctl configure and vornctl apply. Main thread only.
#pragma once

#include "tools/vornctl/password_input.h"
#include "tools/vornctl/vornctl_command.h"
#include "tools/vornctl/vornctl_exit_status.h"

#include "core/binding/engine_library.h"
#include "core/configure/send_checks.h"
#include "core/configure/settings_confirmation.h"
#include "platform/station_interfaces.h"

#include <vorn/vorn.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vornctl {

struct ConfigureTiming {
    std::chrono::milliseconds answerWait{};  // for "Reconfigured" or the refusal
    std::chrono::milliseconds confirmWait{}; // for the fresh answer afterwards
    ReadBackChoice readBack = ReadBackChoice::Confirm;
};

// What the checks before sending look at.
struct SendContext {
    std::span<const VORN_ModuleScanResponseType> listed; // the modules that answered the scan
    const platform::StationInterfacesReading* station = nullptr;
    ForceChoice force = ForceChoice::Ask;
};

struct ModuleConfigured {
    // Success: confirmed, or "Reconfigured" when the read-back is skipped; NotConfirmed: "Reconfigured"
    // but the fresh answer differs, lacks a value sent or did not come; the others as
    // vornctl_exit_status.h says.
    ExitStatus status = ExitStatus::Success;
    bool reconfigured = false;                  // the module said "Reconfigured"
    bool sent = false;                          // the engine sent the request
    std::vector<std::string> reasons;           // in words, for every status but Success
    std::vector<SendProblem> refused;           // UsageError before sending: what the checks found
    std::vector<SettingDifference> differences; // NotConfirmed by the fresh answer: what it shows
};

inline constexpr std::string_view kNotSentUnlessForcedText =
    "nothing was sent: --force sends it all the same";

// The request the configure sequence would send for the changes, as the engine puts it on the wire
// ("Configure: 02-00-00-00-00-0A;IP = 198.18.1.1;...;"), each password as "***". Nothing, with the
// reason in words, when the sequence or the engine would send nothing.
struct RequestPreview {
    std::optional<std::string> text;
    std::string notSent;
};
[[nodiscard]] RequestPreview PreviewRequest(const VORN_ModuleScanResponseType& record,
                                            const ConfigureChanges& changes,
                                            const PasswordEntries& passwords);

// record: the module's answer to the scan, which the request is built from.
[[nodiscard]] ModuleConfigured ConfigureAndConfirm(const EngineEntryPoints& engine,
                                                   const VORN_ModuleScanResponseType& record,
                                                   const ConfigureChanges& changes,
                                                   const PasswordEntries& passwords,
                                                   const ConfigureTiming& timing, const SendContext& context);

} // namespace vornctl
