/*
 * Carries out planned module changes one after another and logs how each ended. A row goes from
 * StartNext through SendIfListed and SendRow to the watch, whose outcome, reached by a session
 * signal or the timer, leads to EndRow; that queues the next StartNext. At most one row is under
 * way, and watch, watchTimer and awaitingScanEnd belong to it. recordsUsed and sentSettings keep
 * per row what TakeEndedRows needs for the log line.
 */
#include "app/batch/batch_controller.h"

#include "app/session/engine_session.h"
#include "app/session/watch_timer.h"

#include "core/batch/planned_settings.h"
#include "core/changes/configure_attempt.h"
#include "core/configure/send_checks.h"
#include "core/notifications/notification_dispatch.h"
#include "core/plan/configure_changes.h"
#include "core/plan/listed_plan.h"
#include "core/plan/password_entries.h"
#include "core/plan/plan_review.h"
#include "platform/secure_wipe.h"
#include "platform/station_interfaces.h"

#include <QTimer>

#include <chrono>
#include <cstring>

namespace {

constexpr std::string_view kEngineNotLoadedDetail = "the engine is not loaded";
constexpr std::string_view kNoPasswordDetail = "no password was given for the protected module";

// What a module not listed reports: its MAC alone.
VORN_ModuleScanResponseType Unlisted(const MacAddress& mac) {
    VORN_ModuleScanResponseType record{};
    std::memcpy(record.mac, mac.data(), mac.size());
    record.macValid = 1;
    return record;
}

// Reasons "a" and "b" become "a; b"; no problems give an empty text.
std::string Joined(const std::vector<SendProblem>& problems) {
    std::string text;
    for (const SendProblem& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem.reason;
    }
    return text;
}

BatchEnding NotSent(std::string detail) {
    return {ConfigureOutcome::NotSent, std::move(detail), {}};
}

} // namespace

BatchController::BatchController(EngineSession& session, FindListed findListed, AskPassword askPassword,
                                 WindowChangeLog& changeLog, std::vector<PlannedModule> modules)
    : session(session), findListed(std::move(findListed)), askPassword(std::move(askPassword)),
      changeLog(changeLog), run(std::move(modules)) {
    watchTimer = new QTimer(this);
    // The timer fires once per arming, so each handler that leaves the row under way arms it again
    // for the watch's next step.
    watchTimer->setSingleShot(true);
    connect(watchTimer, &QTimer::timeout, this, &BatchController::OnWatchTimer);
    connect(&session, &EngineSession::ModuleAnswered, this, &BatchController::OnModuleAnswered);
    connect(&session, &EngineSession::Reconfigured, this, &BatchController::OnReconfigured);
    connect(&session, &EngineSession::PasswordRefused, this, &BatchController::OnPasswordRefused);
    connect(&session, &EngineSession::ScanStateChanged, this, &BatchController::OnScanStateChanged);
    // The list is read here once for the display: these texts and records stay as they were when
    // the batch began, even when later scans change the list.
    for (const BatchRow& row : run.Rows()) {
        std::optional<VORN_ModuleScanResponseType> record = this->findListed(row.planned.mac);
        changeTexts.push_back(
            PlannedChangeText(row.planned.changes, record ? *record : Unlisted(row.planned.mac)));
        // The record is moved last, after the change text has been made from it.
        recordsAtStart.push_back(std::move(record));
    }
    // A row that ends without reaching SendRow, for example by a cancel, is thus logged with the
    // values it had at the start.
    recordsUsed = recordsAtStart;
    sentSettings.resize(run.Rows().size());
}

BatchController::~BatchController() = default;

void BatchController::Start() {
    // Queued, so the caller can finish its own setup before the first RowChanged. With this object
    // as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, &BatchController::StartNext);
}

// Rows that the cancel ends are logged at once. The watch is left alone, so the module under way
// still reaches its own outcome.
void BatchController::Cancel() {
    run.Cancel();
    TakeEndedRows();
}

void BatchController::StartNext() {
    const std::optional<std::size_t> row = run.StartNext();
    if (!row) {
        TakeEndedRows();
        return;
    }
    emit RowChanged(*row);
    // Looked up again instead of using recordsAtStart, since the scans for earlier rows may have
    // renewed the list.
    const std::optional<VORN_ModuleScanResponseType> record = findListed(run.Rows()[*row].planned.mac);
    if (!record && session.IsScanning()) {
        // The list is being filled again after the module before: it may not have answered yet.
        awaitingScanEnd = true;
        return;
    }
    SendIfListed(*row, record);
}

void BatchController::OnScanStateChanged() {
    // The signal also comes when a scan starts, and for scans no row waits for; it matters just
    // when a waiting row's scan has ended.
    if (!awaitingScanEnd || session.IsScanning() || !run.UnderWay()) {
        return;
    }
    // Cleared before sending, which can open the password question: a further scan signal in that
    // time would otherwise send the row twice.
    awaitingScanEnd = false;
    const std::size_t row = *run.UnderWay();
    SendIfListed(row, findListed(run.Rows()[row].planned.mac));
}

void BatchController::SendIfListed(std::size_t row,
                                   const std::optional<VORN_ModuleScanResponseType>& record) {
    if (!record) {
        EndRow(NotSent(std::string(kNotListedReason)));
        return;
    }
    SendRow(row, *record);
}

void BatchController::SendRow(std::size_t row, const VORN_ModuleScanResponseType& record) {
    recordsUsed[row] = record;
    const PlannedModule& planned = run.Rows()[row].planned;
    // Tested before the engine and the password: a module that already has the planned values ends
    // as unchanged without a question.
    if (SentChanges(record, PlannedSettings(planned.changes, record)).empty()) {
        EndRow({ConfigureOutcome::Unchanged, {}, {}});
        return;
    }
    // Comes before the password question, so the user is not asked for a password that could not
    // be used.
    if (!session.IsBound()) {
        EndRow(NotSent(std::string(kEngineNotLoadedDetail)));
        return;
    }
    if (IsProtected(record) && passwords.MustAsk()) {
        std::optional<PasswordAnswer> answer = askPassword(planned.mac);
        if (!answer) {
            EndRow(NotSent(std::string(kNoPasswordDetail)));
            return;
        }
        passwords.Give(answer->password, answer->scope);
        SecureWipe(answer->password);
    }
    PasswordEntries entries;
    entries.current = passwords.Current();

    const platform::StationInterfacesReading station = platform::ReadStationInterfaces();
    // The callbacks below fill these four locals by reference. After the call they tell three
    // cases apart: refused by the checks, not sent for another reason, or sent.
    SendCheckResult checks;
    std::string message;
    bool sent = false;
    std::optional<SentSettings> settings;
    // The user has answered the questions already; a refusal still keeps the module from being sent.
    const auto check = [&](const ConfigDialogData& dialog) {
        checks = CheckBeforeSending(dialog, record, {}, station, SendQuestions::Pass);
        return checks.Passed();
    };
    RunConfigureChanges(
        record, planned.changes, entries, check,
        {
            .sendConfigure =
                [&](const VORN_ConfigureRequestType* request) {
                    // Taken from the finished request, so the watch and the log work with what it
                    // really carries, not with the plan. It is set before sent, so a sent request
                    // has its settings.
                    settings = SentSettingsOf(*request);
                    const std::int32_t result = session.Engine().sendConfigure(request);
                    sent = result != 0;
                    return result;
                },
            .setLastConfiguredMac = [this](const MacAddress& mac) { session.SetLastConfiguredMac(mac); },
            .showMessage = [&message](const std::string& text) { message = text; },
        });
    // Tested before sent, which is false after a refusal too; the other way round, the reasons for
    // the refusal would be lost.
    if (!checks.Passed()) {
        EndRow(NotSent(Joined(checks.refusals)));
        return;
    }
    if (!sent) {
        EndRow(NotSent(message));
        return;
    }
    sentSettings[row] = settings;
    // The record from before the change goes along, so the watch knows the module's earlier
    // values.
    watch.Start(planned.mac, *settings, record, ConfigureWatch::Clock::now());
    ArmWatchTimer(*watchTimer, watch);
}

// Each ending of a row comes through here. With no row under way it does nothing, so a second
// ending cannot be charged to the next module.
void BatchController::EndRow(BatchEnding ending) {
    if (!run.UnderWay()) {
        return;
    }
    awaitingScanEnd = false;
    // Watch and timer stop before the row is ended, so a late timeout cannot act on the row that
    // follows.
    watch.Stop();
    watchTimer->stop();
    passwords.ModuleEnded();
    run.End(*run.UnderWay(), std::move(ending));
    TakeEndedRows();
    if (!run.IsDone()) {
        // From the event loop, not from within the notification that ended the row.
        QTimer::singleShot(0, this, &BatchController::StartNext);
    }
}

// Called after a row's end, after a cancel and when no row is left to start.
void BatchController::TakeEndedRows() {
    const std::vector<std::size_t> ended = run.TakeEnded();
    for (const std::size_t row : ended) {
        const BatchRow& batchRow = run.Rows()[row];
        const VORN_ModuleScanResponseType before =
            recordsUsed[row] ? *recordsUsed[row] : Unlisted(batchRow.planned.mac);
        // A row that was not sent has no sent settings; its log line shows what its request would
        // have carried.
        const SentSettings settings =
            sentSettings[row] ? *sentSettings[row] : PlannedSettings(batchRow.planned.changes, before);
        if (const std::optional<std::string> failure =
                changeLog.Append(before, settings, batchRow.ending->outcome)) {
            emit LogFailed(*failure);
        }
        emit RowChanged(row);
    }
    // StartNext can come here again after the last row was taken; the test for an empty list keeps
    // Finished from going out a second time.
    if (!ended.empty() && run.IsDone()) {
        emit Finished();
    }
}

void BatchController::OnModuleAnswered(const VORN_ModuleScanResponseType& record) {
    if (!run.UnderWay()) {
        return;
    }
    if (const std::optional<WatchOutcome> outcome = watch.OnAnswer(record)) {
        // The argument reads the row under way before EndRow clears it, so the change text belongs
        // to the right module.
        EndRow(EndingOf(*outcome, changeTexts[*run.UnderWay()]));
        return;
    }
    ArmWatchTimer(*watchTimer, watch);
}

void BatchController::OnReconfigured() {
    watch.OnReconfigured(ConfigureWatch::Clock::now());
    ArmWatchTimer(*watchTimer, watch);
}

void BatchController::OnPasswordRefused() {
    // A refusal that arrives while the row still waits for a scan or a password is not about its
    // request, so it is ignored.
    if (!run.UnderWay() || !watch.IsWatching()) {
        return;
    }
    // Told before EndRow, which reports the end of the module to passwords: the refusal has to be
    // known by then.
    passwords.Refused();
    EndRow({ConfigureOutcome::InvalidPassword, kInvalidPasswordMessage, {}});
}

void BatchController::OnWatchTimer() {
    if (!run.UnderWay()) {
        return;
    }
    const ConfigureWatch::TimerStep step = watch.OnTimer(ConfigureWatch::Clock::now());
    // One step can ask for a scan and carry an outcome. The scan goes first, and if it cannot be
    // sent, the row ends as failed and the outcome is not looked at.
    if (step.scan && session.IsBound()) {
        // The list keeps its rows: the module's fresh answer is the one not listed yet.
        if (const std::optional<std::string> warning = SendScanRequest(session.Engine())) {
            EndRow({ConfigureOutcome::Failed, *warning, {}});
            return;
        }
    }
    if (step.outcome) {
        EndRow(EndingOf(*step.outcome, changeTexts[*run.UnderWay()]));
        return;
    }
    ArmWatchTimer(*watchTimer, watch);
}
