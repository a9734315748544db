#include "tools/vornctl/module_configure.h"

#include "tools/vornctl/configure_changes.h"
#include "tools/vornctl/confirm_settings.h"
#include "tools/vornctl/module_collector.h"
#include "tools/vornctl/notification_queue.h"
#include "tools/vornctl/send_checks.h"
#include "tools/vornctl/wait_argument.h"

#include "core/binding/send_failure_text.h"
#include "core/configure/configure_sequence.h"
#include "core/configure/settings_confirmation.h"
#include "core/modules/mac_text.h"
#include "core/notifications/notification_dispatch.h"

#include <algorithm>
#include <optional>

namespace vornctl {

namespace {

struct SequenceOutcome {
    bool sent = false;
    std::int32_t sendResult = 0;
    int sendFailureReason = 0; // the engine's, when sendResult is 0
    SentSettings settings;
    std::string message;
    SendCheckResult checks;
};

// The sequence as the list's double-click runs it, with the changes in place of the dialog.
SequenceOutcome Configure(const EngineEntryPoints& engine, const VORN_ModuleScanResponseType& record,
                          const ConfigureChanges& changes, const PasswordEntries& passwords,
                          const SendContext& context, NotificationDispatch& dispatch) {
    SequenceOutcome outcome;
    ConfigDialogData dialog;
    const auto runModal = [&] {
        ApplyConfigureChanges(dialog, changes, passwords);
        outcome.checks = CheckBeforeSending(dialog, record, context.listed, *context.station, context.force);
        return outcome.checks.Passed() ? DialogResult::Ok : DialogResult::Cancel;
    };
    const ConfigureActions actions{
        .sendConfigure =
            [&](const VORN_ConfigureRequestType* request) {
                DropQueuedAnswers(engine);
                outcome.sent = true;
                outcome.settings = SentSettingsOf(*request);
                outcome.sendResult = engine.sendConfigure(request);
                if (outcome.sendResult == 0) {
                    outcome.sendFailureReason = LastSendFailureReason();
                }
                return outcome.sendResult;
            },
        .setLastConfiguredMac = [&](const MacAddress& mac) { dispatch.SetLastConfiguredMac(mac); },
        .showMessage = [&](const std::string& message) { outcome.message = message; },
    };
    RunConfigureSequence(dialog, record, "Configure: " + FormatMacText(MacOf(record)), runModal, actions);
    return outcome;
}

ModuleConfigured Failed(ExitStatus status, std::string reason) {
    return {status, false, {std::move(reason)}};
}

} // namespace

ModuleConfigured ConfigureAndConfirm(const EngineEntryPoints& engine,
                                     const VORN_ModuleScanResponseType& record,
                                     const ConfigureChanges& changes, const PasswordEntries& passwords,
                                     const ConfigureTiming& timing, const SendContext& context) {
    NotificationDispatch dispatch;
    ModuleCollector modules;
    const SequenceOutcome outcome = Configure(engine, record, changes, passwords, context, dispatch);
    if (!outcome.checks.Passed()) {
        ModuleConfigured refused{ExitStatus::UsageError, false, outcome.checks.refusals};
        if (outcome.checks.refusals.empty()) {
            refused.reasons = outcome.checks.questions;
            refused.reasons.emplace_back(kNotSentUnlessForcedText);
        }
        return refused;
    }
    if (!outcome.sent) {
        return Failed(ExitStatus::UsageError, outcome.message);
    }
    if (outcome.sendResult == 0) {
        // The sequence's own message says the request is too long, which is the one reason of the
        // engine's own; any other reason is the system's.
        if (IsTooLongReason(outcome.sendFailureReason)) {
            return Failed(ExitStatus::TooLong, outcome.message);
        }
        return Failed(ExitStatus::EngineFailed, "the configure request could not be sent: " +
                                                    SendFailureText(outcome.sendFailureReason));
    }
    const MacAddress mac = MacOf(record);

    const Clock::time_point deadline = Clock::now() + timing.answerWait;
    bool reconfigured = false;
    while (const std::optional<std::int32_t> code = NotificationQueue::WaitNext(deadline)) {
        if (*code == VORN_NOTIFY_RECONFIGURED) {
            reconfigured = true;
            break;
        }
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeQueuedAnswers(engine, modules);
            continue;
        }
        // Code 3 is ours when it names the module: its one warning is the refused password.
        if (dispatch.Dispatch(*code, engine, modules)) {
            return Failed(ExitStatus::InvalidPassword, kInvalidPasswordMessage);
        }
    }
    if (!reconfigured) {
        return Failed(ExitStatus::NoAnswer,
                      "no answer from " + FormatMacText(mac) + " within " + FormatWait(timing.answerWait));
    }
    if (timing.readBack == ReadBackChoice::Skip) {
        return {ExitStatus::Success, true, {}};
    }

    const ReadBackResult readBack =
        ConfirmSettings(engine, mac, outcome.settings, record, timing.confirmWait);
    switch (readBack.outcome) {
    case ReadBack::Confirmed:
        return {ExitStatus::Success, true, {}};
    case ReadBack::Differs: {
        ModuleConfigured configured{ExitStatus::NotConfirmed, true, {}};
        for (const SettingDifference& difference : readBack.differences) {
            configured.reasons.push_back(DescribeDifference(difference));
        }
        configured.differences = readBack.differences;
        return configured;
    }
    case ReadBack::NoAnswer:
        break;
    case ReadBack::ScanNotSent:
        return {ExitStatus::EngineFailed, true, {readBack.notSent}};
    }
    return {ExitStatus::NotConfirmed,
            true,
            {FormatMacText(mac) + " said \"Reconfigured\" but did not answer a scan within " +
             FormatWait(timing.confirmWait) + " afterwards: the new settings are not confirmed"}};
}

} // namespace vornctl
