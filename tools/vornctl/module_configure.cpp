/*
 * Runs the configure sequence for one module with callbacks in place of a dialog, either for real
 * or as a preview that sends nothing. The real run checks, sends, waits on the notification queue
 * for the module's verdict and then reads the settings back by a scan. Each stage can end the run
 * with its own status, and the sent flag in the result tells whether the engine got the request
 * out. What the callbacks learn is kept in a local outcome, since the sequence itself returns
 * nothing used here.
 */
#include "tools/vornctl/module_configure.h"

#include "tools/vornctl/confirm_settings.h"
#include "tools/vornctl/module_collector.h"
#include "tools/vornctl/notification_queue.h"
#include "tools/vornctl/wait_argument.h"

#include "core/binding/send_failure_text.h"
#include "core/configure/configure_request.h"
#include "core/configure/configure_sequence.h"
#include "core/configure/settings_confirmation.h"
#include "core/modules/mac_text.h"
#include "core/notifications/notification_dispatch.h"
#include "core/plan/configure_changes.h"
#include "engine/wire_build.h"
#include "platform/secure_wipe.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace vornctl {

namespace {

// What the callbacks of one sequence leave behind. Here sent means that the send callback was
// reached; whether the engine succeeded is told by sendResult, so both must be looked at.
struct SequenceOutcome {
    bool sent = false;
    std::int32_t sendResult = 0;
    int sendFailureReason = 0; // the engine's, when sendResult is 0
    SentSettings settings;
    std::string message;
    SendCheckResult checks;
};

// Runs the sequence once and gathers its outcome. The dispatch must be the one the caller waits
// with afterwards, because the sequence stores in it the MAC by which a password refusal is
// recognised.
SequenceOutcome Configure(const EngineEntryPoints& engine, const VORN_ModuleScanResponseType& record,
                          const ConfigureChanges& changes, const PasswordEntries& passwords,
                          const SendContext& context, NotificationDispatch& dispatch) {
    SequenceOutcome outcome;
    // With --force the questions are passed over instead of stopping the request.
    const SendQuestions questions =
        context.force == ForceChoice::Force ? SendQuestions::Pass : SendQuestions::Ask;
    const auto check = [&](const ConfigDialogData& dialog) {
        outcome.checks = CheckBeforeSending(dialog, record, context.listed, *context.station, questions);
        return outcome.checks.Passed();
    };
    RunConfigureChanges(
        record, changes, passwords, check,
        {
            .sendConfigure =
                [&](const VORN_ConfigureRequestType* request) {
                    // Must come before the send: dropped afterwards, the module's own quick answer
                    // could be lost, and not dropped at all, an old "Reconfigured" would be taken
                    // for this one.
                    DropQueuedAnswers(engine);
                    outcome.sent = true;
                    // Copied now, from the request as built, because the read-back later compares
                    // the module with exactly these values.
                    outcome.settings = SentSettingsOf(*request);
                    outcome.sendResult = engine.sendConfigure(request);
                    if (outcome.sendResult == 0) {
                        // Asked for right after the failed send, before another engine call could
                        // replace the reason.
                        outcome.sendFailureReason = LastSendFailureReason();
                    }
                    return outcome.sendResult;
                },
            .setLastConfiguredMac = [&](const MacAddress& mac) { dispatch.SetLastConfiguredMac(mac); },
            .showMessage = [&](const std::string& message) { outcome.message = message; },
        });
    return outcome;
}

ModuleConfigured Failed(ExitStatus status, std::string reason, bool sent) {
    ModuleConfigured failed;
    failed.status = status;
    failed.sent = sent;
    failed.reasons = {std::move(reason)};
    return failed;
}

// An empty password stays empty, so the preview does not show one that was not given. The wipe
// comes first because "***" covers only four bytes and would leave the tail of a longer password
// behind it.
void MaskPassword(char (&text)[VORN_TEXT_SIZE]) {
    if (text[0] != '\0') {
        SecureWipe(text);
        std::strcpy(text, "***");
    }
}

} // namespace

// Goes through the same sequence as a real run, so the text shown is built by the same rules; only
// the callbacks differ, with a check that passes everything and a send that just describes the
// request.
RequestPreview PreviewRequest(const VORN_ModuleScanResponseType& record, const ConfigureChanges& changes,
                              const PasswordEntries& passwords) {
    RequestPreview preview;
    const auto describe = [&](const VORN_ConfigureRequestType* request) -> std::int32_t {
        // Whether it fits is the engine's question for the request as it is, passwords and all.
        if (!vorn::BuildConfigureText(*request)) {
            preview.notSent = kTooLongMessage;
            // Reports 1, a send that worked, although nothing fits: 0 would mean a failed send to
            // the sequence, and the reason is already set.
            return 1;
        }
        VORN_ConfigureRequestType masked = *request;
        MaskPassword(masked.password);
        if (masked.changePassword == 1) {
            MaskPassword(masked.newPassword);
        }
        preview.text = vorn::BuildConfigureText(masked);
        WipePasswords(masked);
        return 1;
    };
    RunConfigureChanges(
        record, changes, passwords, [](const ConfigDialogData&) { return true; },
        {
            .sendConfigure = describe,
            .setLastConfiguredMac = [](const MacAddress&) {},
            .showMessage = [&preview](const std::string& message) { preview.notSent = message; },
        });
    return preview;
}

ModuleConfigured ConfigureAndConfirm(const EngineEntryPoints& engine,
                                     const VORN_ModuleScanResponseType& record,
                                     const ConfigureChanges& changes, const PasswordEntries& passwords,
                                     const ConfigureTiming& timing, const SendContext& context) {
    NotificationDispatch dispatch;
    ModuleCollector modules;
    const SequenceOutcome outcome = Configure(engine, record, changes, passwords, context, dispatch);
    if (!outcome.checks.Passed()) {
        ModuleConfigured refused;
        refused.status = ExitStatus::UsageError;
        // Refusals outrank questions. With one refusal and two questions only the refusal is
        // reported; with two questions alone there are three reasons, the last being the hint at
        // --force, which helps only against questions.
        refused.refused =
            outcome.checks.refusals.empty() ? outcome.checks.questions : outcome.checks.refusals;
        for (const SendProblem& problem : refused.refused) {
            refused.reasons.push_back(problem.reason);
        }
        if (outcome.checks.refusals.empty()) {
            refused.reasons.emplace_back(kNotSentUnlessForcedText);
        }
        return refused;
    }
    if (!outcome.sent) {
        return Failed(ExitStatus::UsageError, outcome.message, false);
    }
    // The engine was called but sent nothing, so both results below carry sent as false and
    // LoggedOutcome gives no log line for them.
    if (outcome.sendResult == 0) {
        // The sequence's own message says the request is too long, which is the one reason of the
        // engine's own; any other reason is the system's.
        if (IsTooLongReason(outcome.sendFailureReason)) {
            return Failed(ExitStatus::TooLong, outcome.message, false);
        }
        return Failed(
            ExitStatus::EngineFailed,
            "the configure request could not be sent: " + SendFailureText(outcome.sendFailureReason), false);
    }
    const MacAddress mac = MacOf(record);

    // One deadline for the whole wait: with 5 seconds allowed, an unrelated notification after 3
    // leaves 2, so a busy network cannot prolong it.
    const Clock::time_point deadline = Clock::now() + timing.answerWait;
    bool reconfigured = false;
    while (const std::optional<std::int32_t> code = NotificationQueue::WaitNext(deadline)) {
        if (*code == VORN_NOTIFY_RECONFIGURED) {
            reconfigured = true;
            break;
        }
        // Scan answers are taken off the engine's queue but say nothing about the request, so the
        // wait goes on.
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeQueuedAnswers(engine, modules);
            continue;
        }
        // Code 3 is ours when it names the module: its one warning is the refused password.
        if (dispatch.Dispatch(*code, engine, modules)) {
            return Failed(ExitStatus::InvalidPassword, kInvalidPasswordMessage, true);
        }
    }
    if (!reconfigured) {
        return Failed(ExitStatus::NoAnswer,
                      "no answer from " + FormatMacText(mac) + " within " + FormatWait(timing.answerWait),
                      true);
    }
    ModuleConfigured configured;
    configured.reconfigured = true;
    configured.sent = true;
    if (timing.readBack == ReadBackChoice::Skip) {
        return configured;
    }

    const ReadBackResult readBack =
        ConfirmSettings(engine, mac, outcome.settings, record, timing.confirmWait);
    switch (readBack.outcome) {
    case ReadBack::Confirmed:
        return configured;
    case ReadBack::Differs:
        configured.status = ExitStatus::NotConfirmed;
        for (const SettingDifference& difference : readBack.differences) {
            configured.reasons.push_back(DescribeDifference(difference));
        }
        configured.differences = readBack.differences;
        return configured;
    case ReadBack::NoAnswer:
        break;
    // The module did accept the request, so sent and reconfigured stay true beside the failure;
    // LoggedOutcome turns this into Failed.
    case ReadBack::ScanNotSent:
        configured.status = ExitStatus::EngineFailed;
        configured.reasons = {readBack.notSent};
        return configured;
    }
    // Reached only when the scan went unanswered. The differences stay empty, which is how
    // LoggedOutcome tells this case from settings that differ.
    configured.status = ExitStatus::NotConfirmed;
    configured.reasons = {FormatMacText(mac) + " said \"Reconfigured\" but did not answer a scan within " +
                          FormatWait(timing.confirmWait) + " afterwards: the new settings are not confirmed"};
    return configured;
}

} // namespace vornctl
