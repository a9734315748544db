#pragma once

// EngineSession is the engine for one run of the main window and the module list's feed from it. It
// binds the engine (its file's version checked, then the library loaded), starts it with itself as
// the notification target, sends the scans, takes each posted notification into its backlog and
// dispatches the waiting ones in slices, one per turn of the event loop (notification_backlog.h), into
// the list. For every scan it reads this computer's interfaces again, for the list's warnings, and it
// tells by a quiet timer when the answers have stopped. While it watches the segment ("Keep scanning")
// it scans again every watch period and each scan updates the list in place instead of emptying it: a
// manual scan, and the one after a "Reconfigured:" notice, too, the period then starting again. A scan
// of the watch is over when its answers have stopped for the quiet time or the next one starts,
// whichever comes first; the modules that have not answered it by then have missed it. One that could
// not be sent counts for nothing, and of a run of watch scans that cannot be sent only the first
// warns. Stop clears the target, empties the list,
// stops the engine and releases the library, in that order, after which no notification can arrive.
// It shows nothing: the warnings of its scans, the modules' answers, a "Reconfigured:" notice and a
// refused password go out as signals, to the window and the configure controller. Window thread only;
// one per process, since the engine's notification function has one target.
#include "core/binding/engine_binding.h"
#include "core/binding/engine_library.h"
#include "core/notifications/notification_backlog.h"
#include "core/notifications/notification_dispatch.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class CVornListCtrl;
class QTimer;

// How long the answers must have stopped before a scan counts as complete: every module answers a scan
// within milliseconds, so a second of silence means no further answer is coming.
inline constexpr std::chrono::milliseconds kScanQuietTime{1000};

// How often the watch scans unless the command line gives another period.
inline constexpr std::chrono::seconds kWatchPeriod{5};

class EngineSession : public QObject, private ModuleListSink {
    Q_OBJECT

public:
    // engineFile: the engine library to check and load, or nothing when none was found. The list
    // outlives the session.
    EngineSession(std::optional<std::filesystem::path> engineFile, CVornListCtrl& list,
                  std::chrono::milliseconds scanQuietTime = kScanQuietTime);
    ~EngineSession() override;

    [[nodiscard]] BindResult Bind();
    // After Bind: the target set, the notification function registered, the engine started and the
    // first scan sent. Nothing when the scan went out, else the warning to show.
    [[nodiscard]] std::optional<std::string> Start();
    // The list emptied and a scan sent, as for the Scan button; nothing to do while no engine is bound.
    [[nodiscard]] std::optional<std::string> Scan();
    void Stop();

    // Before watching begins.
    void SetWatchPeriod(std::chrono::milliseconds period);
    // On: watching begins with the modules listed now and a scan goes out at once (or, before Start,
    // Start's first scan is the watch's), then one every watch period; the warning of the first, if it
    // could not be sent. Off: no more scans; the list stays as it is until a scan empties it.
    [[nodiscard]] std::optional<std::string> SetWatching(bool on);
    [[nodiscard]] bool IsWatching() const;

    [[nodiscard]] bool IsBound() const { return engine.IsBound(); }
    // The bound entry points, for the configure sequence and its read-back; all null before Bind.
    [[nodiscard]] const EngineEntryPoints& Engine() const { return engine.EntryPoints(); }
    // For the configure sequence, just before it hands a request to the engine.
    void SetLastConfiguredMac(const MacAddress& mac) { notificationDispatch.SetLastConfiguredMac(mac); }

    // From a scan until its answers have stopped for the scan's quiet time.
    [[nodiscard]] bool IsScanning() const { return scanning; }
    // Whether the scan under way updates the list in place.
    [[nodiscard]] bool IsScanInPlace() const { return scanInPlace; }
    // Why this computer's addresses are unknown to the list, when the reading for the last scan
    // failed; empty otherwise.
    [[nodiscard]] const std::string& StationNote() const { return stationNote; }

signals:
    // A scan began or ended; the station note may have changed with it.
    void ScanStateChanged();
    // A warning to show with the caption "Warning": a scan could not be sent.
    void Warning(const std::string& text);
    // A module's answer, once the list has taken it.
    void ModuleAnswered(const VORN_ModuleScanResponseType& record);
    // A module said "Reconfigured:"; the list has been emptied and scanned again.
    void Reconfigured();
    // The module configured last refused the password; its report is gone from the engine.
    void PasswordRefused();

protected:
    void customEvent(QEvent* event) override;

private:
    void OnEngineNotify(std::int32_t code);
    void ScheduleNotificationSlice();
    void OnNotificationSlice();
    void OnScanQuiet();
    void OnWatchTimer();
    // What StartScan said, for a scan of the watch: one that did not go out counts for nothing.
    std::optional<std::string> AfterScanStart(std::optional<std::string> warning);

    void AddModule(const VORN_ModuleScanResponseType& record) override;
    void ClearModules() override;
    std::size_t DropWaitingAnswers() override;

    std::optional<std::filesystem::path> engineFile;
    CVornListCtrl& list;
    EngineLibrary engine;
    NotificationBacklog notificationBacklog;
    NotificationDispatch notificationDispatch;
    // Runs out once the answers of a scan have stopped: the scan is then taken as complete.
    QTimer* scanQuiet = nullptr; // child of this object
    // Runs the next slice of waiting notifications once the loop has turned.
    QTimer* notificationSlice = nullptr; // child of this object
    bool scanning = false;
    bool scanInPlace = false;
    // Runs while the segment is watched: each time out is a scan.
    QTimer* watchTimer = nullptr; // child of this object
    // The last scan of the watch's timer could not be sent, and said so.
    bool watchScanFailed = false;
    std::string stationNote;
};
