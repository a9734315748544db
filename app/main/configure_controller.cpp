/*
 * Follows a configure request from the dialog to its outcome. OnConfigureModule sends it and
 * records it in three places: attempt for the change log, configureWatch for the read-back, and
 * the configured members for opening the dialog again. The session's signals and watchTimer then
 * drive the watch; whichever brings an outcome updates the status text through EndAttempt and ends
 * the attempt through LogAttempt, which empties it so that a request is logged once.
 */
#include "app/main/configure_controller.h"

#include "app/session/engine_session.h"
#include "app/session/watch_timer.h"

#include "app/configure/configure_module.h"
#include "app/configure/module_box_caption.h"
#include "app/modules/vorn_list_ctrl.h"
#include "core/changes/configure_attempt.h"
#include "core/changes/window_change_log.h"
#include "core/messages/message_boxes.h"
#include "core/modules/cell_texts.h"
#include "core/modules/mac_text.h"
#include "core/modules/module_table.h"
#include "core/notifications/notification_dispatch.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

ConfigureController::ConfigureController(EngineSession& session, CVornListCtrl& list, MessageBoxes& boxes,
                                         WindowChangeLog& changeLog, StatusSink showStatus)
    : session(session), list(list), boxes(boxes), changeLog(changeLog), showStatus(std::move(showStatus)) {
    watchTimer = new QTimer(this);
    watchTimer->setSingleShot(true);
    connect(watchTimer, &QTimer::timeout, this, &ConfigureController::OnWatchTimer);
    connect(&session, &EngineSession::ModuleAnswered, this, &ConfigureController::OnModuleAnswered);
    connect(&session, &EngineSession::Reconfigured, this, &ConfigureController::OnReconfigured);
    connect(&session, &EngineSession::PasswordRefused, this, &ConfigureController::OnPasswordRefused);
    list.SetConfigureHandler([this](const VORN_ModuleScanResponseType& record, const std::string& caption) {
        OnConfigureModule(record, caption);
    });
}

ConfigureController::~ConfigureController() {
    Stop();
}

void ConfigureController::Stop() {
    // The timer and the watch end first, since a box about the log runs an event loop in which
    // they could still act. A second call, as from the destructor after an explicit Stop, finds no
    // attempt and logs nothing.
    watchTimer->stop();
    configureWatch.Stop();
    configuredEdits.reset();
    TellLogFailure(LogAttemptCutShort());
}

void ConfigureController::OnConfigureModule(const VORN_ModuleScanResponseType& record,
                                            const std::string& caption, const KeptEdits* edits) {
    std::vector<VORN_ModuleScanResponseType> listed;
    const ModuleTable& table = list.Table();
    for (int position = 0; position < table.Count(); ++position) {
        if (const std::optional<VORN_ModuleScanResponseType> listedRecord = table.RecordAt(position)) {
            listed.push_back(*listedRecord);
        }
    }
    const MacAddress mac = MacOf(record);
    std::optional<ConfigureSent> sent = ConfigureModule(
        record, caption, listed, session.Engine().sendConfigure,
        [this](const MacAddress& configured) { session.SetLastConfiguredMac(configured); }, boxes, edits,
        [this, &mac] {
            status.NotSent(mac);
            showStatus(status.Text());
        });
    // Nothing went out: the watch and the unlogged attempt of an earlier request stay as they
    // were, so its outcome can still arrive.
    if (!sent) {
        return;
    }
    // This request replaces the watch on the one before.
    const std::optional<std::string> logFailure = LogAttemptCutShort();
    // Set only after LogAttemptCutShort has emptied it; the other way round the new request would
    // be logged at once as cut short.
    attempt = LoggedAttempt{record, sent->settings};
    configureWatch.Start(mac, sent->settings, record, ConfigureWatch::Clock::now());
    // When OnConfigureAgain is the caller, record and caption refer to these two members, so they
    // must keep their values until here, and the assignments copy each onto itself.
    configuredRecord = record;
    configuredCaption = caption;
    configuredEdits = std::move(sent->edits);
    status.Sent(mac);
    showStatus(status.Text());
    ArmWatchTimer(*watchTimer, configureWatch);
    TellLogFailure(logFailure);
}

// The module refused the password: the dialog again, with the edits of the try before.
void ConfigureController::OnConfigureAgain() {
    if (!configuredEdits) {
        return;
    }
    // Moved into a local, which keeps the edits alive while the dialog uses them through the raw
    // pointer. If the user cancels, configuredEdits stays empty and OnPasswordRefused ignores a
    // later refusal until another request is sent.
    const std::unique_ptr<KeptEdits> edits = std::move(configuredEdits);
    OnConfigureModule(configuredRecord, configuredCaption, edits.get());
}

void ConfigureController::OnModuleAnswered(const VORN_ModuleScanResponseType& record) {
    const std::optional<WatchOutcome> outcome = configureWatch.OnAnswer(record);
    if (!outcome) {
        return;
    }
    ArmWatchTimer(*watchTimer, configureWatch);
    SelectModule(outcome->mac);
    EndAttempt(outcome->mac, WatchOutcomeLine(*outcome));
    const std::optional<std::string> logFailure = LogAttempt(WatchedOutcome(outcome->kind));
    // A confirmation asks nothing of the user: the status line tells it; anything else warns too, from
    // the event loop: a box shown here would run a loop inside the notification slice.
    const bool warn = outcome->kind != WatchOutcome::Kind::Confirmed;
    if (warn || logFailure) {
        // The lambda holds copies, because outcome and logFailure are gone when it runs; naming
        // this as the context drops the call if the controller is destroyed first.
        QTimer::singleShot(0, this, [this, warn, reported = *outcome, logFailure] {
            if (warn) {
                WarnOfOutcome(reported);
            }
            TellLogFailure(logFailure);
        });
    }
}

void ConfigureController::OnReconfigured() {
    if (attempt) {
        // Decides only how an attempt cut short is logged: Unverified instead of NoAnswer.
        attempt->reconfigured = true;
    }
    configureWatch.OnReconfigured(ConfigureWatch::Clock::now());
    ArmWatchTimer(*watchTimer, configureWatch);
}

void ConfigureController::OnPasswordRefused() {
    // Every request this controller sent keeps its edits until the next: without them the refusal
    // answers another sender's request.
    if (!configuredEdits) {
        return;
    }
    // Stopped before the box, whose event loop could otherwise let the watch report a second
    // outcome for the request already refused.
    configureWatch.Stop();
    ArmWatchTimer(*watchTimer, configureWatch);
    const MacAddress mac = MacOf(configuredRecord);
    EndAttempt(mac, ModuleNote(mac, kInvalidPasswordMessage));
    const std::optional<std::string> logFailure = LogAttempt(ConfigureOutcome::InvalidPassword);
    ShowWarning(kInvalidPasswordMessage);
    TellLogFailure(logFailure);
    // Opened from the event loop, not from within the notification being handled.
    QTimer::singleShot(0, this, &ConfigureController::OnConfigureAgain);
}

void ConfigureController::OnWatchTimer() {
    const ConfigureWatch::TimerStep step = configureWatch.OnTimer(ConfigureWatch::Clock::now());
    std::optional<std::string> warning;
    std::optional<std::string> logFailure;
    if (step.scan && session.IsBound()) {
        // The list keeps its rows: the module's fresh answer is the one not listed yet.
        warning = SendScanRequest(session.Engine());
        // A returned text means the scan did not go out; without it the settings cannot be read
        // back, so the watch ends and the attempt is logged as Failed.
        if (warning) {
            configureWatch.Stop();
            const MacAddress mac = MacOf(configuredRecord);
            EndAttempt(mac, NotConfirmedLine(mac));
            logFailure = LogAttempt(ConfigureOutcome::Failed);
        }
    }
    ArmWatchTimer(*watchTimer, configureWatch);
    if (warning) {
        ShowWarning(*warning);
    }
    // Time brings no confirmation, only the lack of an answer.
    if (step.outcome) {
        EndAttempt(step.outcome->mac, WatchOutcomeLine(*step.outcome));
        // After a failed scan the attempt is already logged and LogAttempt returns nothing;
        // assigning only a real failure keeps the earlier one to be told below.
        if (std::optional<std::string> failure = LogAttempt(WatchedOutcome(step.outcome->kind))) {
            logFailure = std::move(failure);
        }
        WarnOfOutcome(*step.outcome);
    }
    TellLogFailure(logFailure);
}

void ConfigureController::WarnOfOutcome(const WatchOutcome& outcome) {
    boxes.Show(MessageIcon::Warning, ModuleBoxCaption(outcome.mac), WatchOutcomeText(outcome));
}

void ConfigureController::EndAttempt(const MacAddress& mac, std::string outcome) {
    // The status line can have moved on while an attempt still runs: with one module watched, a
    // request to another that is not sent makes that other the latest. The first module's outcome
    // then leaves the text alone, yet the callers still log it.
    if (status.Ended(mac, std::move(outcome))) {
        showStatus(status.Text());
    }
}

void ConfigureController::ShowWarning(const std::string& text) {
    boxes.Show(MessageIcon::Warning, kWarningCaption, text);
}

void ConfigureController::SelectModule(const MacAddress& mac) {
    list.SelectModule(mac);
}

std::optional<std::string> ConfigureController::LogAttempt(ConfigureOutcome outcome) {
    if (!attempt) {
        return std::nullopt;
    }
    // Emptied before the append, so a line that fails to be written is not tried again.
    const LoggedAttempt ended = *std::exchange(attempt, std::nullopt);
    return changeLog.Append(ended.before, ended.sent, outcome);
}

std::optional<std::string> ConfigureController::LogAttemptCutShort() {
    const bool reconfigured = attempt && attempt->reconfigured;
    return LogAttempt(reconfigured ? ConfigureOutcome::Unverified : ConfigureOutcome::NoAnswer);
}

void ConfigureController::TellLogFailure(const std::optional<std::string>& failure) {
    if (failure) {
        ShowWarning(*failure);
    }
}
