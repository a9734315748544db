#pragma once

// BatchController configures the modules of a batch one at a time, as the batch view shows them
// (core/batch/batch_run.h): for each, its record from the list, the request built from that record and
// the planned change as the configuration dialog would build it after "Set" (with the checks before
// sending of vornctl apply, whose questions the user has answered already), then the watch on it
// (configure_watch.h) until its outcome. A module not listed when its turn comes (once the scan under
// way has ended) is not sent. A protected module asks for its password unless one is at hand for all
// (batch_passwords.h). Every row that ends appends one line to the change log; the log's first failure
// goes out once in words, and the batch goes on. The read-back's scans are the engine session's, so
// their answers feed the list as the dialog's read-back does. Window thread only.
#include "core/batch/batch_passwords.h"
#include "core/batch/batch_run.h"
#include "core/changes/window_change_log.h"
#include "core/configure/configure_watch.h"

#include <vorn/vorn.h>

#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EngineSession;
class QTimer;

// The user's answer to the password question.
struct PasswordAnswer {
    std::string password; // wiped by the controller once taken
    PasswordScope scope = PasswordScope::ThisModule;
};

class BatchController : public QObject {
    Q_OBJECT

public:
    using FindListed = std::function<std::optional<VORN_ModuleScanResponseType>(const MacAddress&)>;
    // Asks for the password of the module with this MAC, modally; nothing when the user declined.
    using AskPassword = std::function<std::optional<PasswordAnswer>(const MacAddress&)>;

    // The session and the window's change log outlive the controller.
    BatchController(EngineSession& session, FindListed findListed, AskPassword askPassword,
                    WindowChangeLog& changeLog, std::vector<PlannedModule> modules);
    ~BatchController() override;

    // Starts the first module from the event loop.
    void Start();
    // No module starts any more; the one under way ends as it will.
    void Cancel();

    [[nodiscard]] const BatchRun& Run() const { return run; }
    // The module's record when the batch began, for its current values; nothing when it was not listed.
    [[nodiscard]] const std::optional<VORN_ModuleScanResponseType>& RecordAtStart(std::size_t row) const {
        return recordsAtStart[row];
    }
    // The planned change in words, as the request would make it on the module as listed.
    [[nodiscard]] const std::string& ChangeText(std::size_t row) const { return changeTexts[row]; }

signals:
    void RowChanged(std::size_t row);
    // Once, when the change log could not be written: why, in words.
    void LogFailed(const std::string& text);
    void Finished();

private:
    void StartNext();
    // The row under way with its record from the list: sent, or not sent when it is not listed.
    void SendIfListed(std::size_t row, const std::optional<VORN_ModuleScanResponseType>& record);
    void SendRow(std::size_t row, const VORN_ModuleScanResponseType& record);
    void EndRow(BatchEnding ending);
    void OnScanStateChanged();
    void OnModuleAnswered(const VORN_ModuleScanResponseType& record);
    void OnReconfigured();
    void OnPasswordRefused();
    void OnWatchTimer();
    void TakeEndedRows();

    EngineSession& session;
    FindListed findListed;
    AskPassword askPassword;
    WindowChangeLog& changeLog;
    BatchRun run;
    BatchPasswords passwords;
    ConfigureWatch watch;
    QTimer* watchTimer = nullptr; // child of this object
    std::vector<std::optional<VORN_ModuleScanResponseType>> recordsAtStart;
    std::vector<std::string> changeTexts;
    // Per row, for its line in the log: the record its request was built from (or would have been), and
    // what the request carried when it was sent.
    std::vector<std::optional<VORN_ModuleScanResponseType>> recordsUsed;
    std::vector<std::optional<SentSettings>> sentSettings;
    // The row under way waits for the scan under way to end before it is taken as not listed.
    bool awaitingScanEnd = false;
};
