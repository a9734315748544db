#pragma once

// ConfigureController is what a double-click on a module (or Enter or F2 on it) starts in the main
// window: the configure sequence around the configuration dialog (configure_module.h), then the watch
// on the request the engine sent (configure_watch.h): the wait for the module's reply, the scans that
// read its settings back, and the outcome. A confirmation is told on the status line alone; any other
// outcome warns in a box as well, and a refused password opens the dialog again with the user's edits.
// The status line's words follow the latest attempt (configure_status.h). The engine, its notices and
// its scans are the engine session's; the list, the boxes and the status line the window's. Window
// thread only.
//
// Every request sent is an attempt of the change log's (window_change_log.h), appended once it ends:
// confirmed, differs, unverified, no answer, invalid password, or failed when the scan that checks it
// could not be sent. An attempt cut short by the next request or by the end of the run is unverified
// when the module had said "Reconfigured:", no answer otherwise. A request that was never sent (the
// user cancelled, a rule or the engine refused it) changed nothing and leaves no line. A log that
// cannot be written is told once a run, in a box after any other about the same attempt.
#include "app/main/configure_status.h"

#include "core/changes/configure_outcome.h"
#include "core/configure/config_dialog_data.h"
#include "core/configure/configure_watch.h"
#include "core/configure/settings_confirmation.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CVornListCtrl;
class EngineSession;
class MessageBoxes;
class QTimer;
class WindowChangeLog;

class ConfigureController : public QObject {
    Q_OBJECT

public:
    using StatusSink = std::function<void(const std::string& text)>;

    // Takes over the list's configure handler. The session, the list, the boxes and the log outlive
    // the controller; `showStatus` puts the latest attempt's words on the status line.
    ConfigureController(EngineSession& session, CVornListCtrl& list, MessageBoxes& boxes,
                        WindowChangeLog& changeLog, StatusSink showStatus);
    ~ConfigureController() override;

    // The end of the run: nothing more is watched, an attempt under way is logged, the kept edits are
    // wiped.
    void Stop();
    // Another sender (the batch view) takes over the requests: the kept edits are wiped, and a refused
    // password is no longer this controller's to tell or to offer the dialog again for. The watch under
    // way, if any, still ends with the module's answer.
    void YieldToBatch() { configuredEdits.reset(); }

private:
    // edits: those of the try before, whose password the module refused.
    void OnConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                           const KeptEdits* edits = nullptr);
    void OnConfigureAgain();
    void OnModuleAnswered(const VORN_ModuleScanResponseType& record);
    void OnReconfigured();
    void OnPasswordRefused();
    void OnWatchTimer();
    void WarnOfOutcome(const WatchOutcome& outcome);
    void EndAttempt(const MacAddress& mac, std::string outcome);
    void ShowWarning(const std::string& text);
    void SelectModule(const MacAddress& mac);
    // Appends the line of the attempt under way, if any, which then ends; the log's failure to tell.
    [[nodiscard]] std::optional<std::string> LogAttempt(ConfigureOutcome outcome);
    [[nodiscard]] std::optional<std::string> LogAttemptCutShort();
    void TellLogFailure(const std::optional<std::string>& failure);

    // A request sent whose line is not in the log yet.
    struct LoggedAttempt {
        VORN_ModuleScanResponseType before{};
        SentSettings sent;
        bool reconfigured = false; // a module said "Reconfigured:" since
    };

    EngineSession& session;
    CVornListCtrl& list;
    MessageBoxes& boxes;
    WindowChangeLog& changeLog;
    StatusSink showStatus;
    ConfigureStatus status;
    // The configure request sent last: its read-back, and what the dialog opens with again when the
    // module refuses the password.
    ConfigureWatch configureWatch;
    QTimer* watchTimer = nullptr; // child of this object
    VORN_ModuleScanResponseType configuredRecord{};
    std::string configuredCaption;
    std::unique_ptr<KeptEdits> configuredEdits;
    std::optional<LoggedAttempt> attempt;
};
