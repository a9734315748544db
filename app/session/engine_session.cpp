/*
 * Notifications arrive as posted events, wait in the backlog and are dispatched in timed slices;
 * the dispatch comes back through the private sink methods (AddModule, ClearModules,
 * DropWaitingAnswers) to change the list. ClearModules opens a scan and decides whether it updates
 * the list in place, and OnScanQuiet closes it. The flags scanning and scanInPlace carry that
 * state between them, so a scan that could not be sent has to pass through AfterScanStart.
 */
#include "app/session/engine_session.h"

#include "app/binding/engine_callback.h"
#include "app/modules/vorn_list_ctrl.h"

#include "platform/station_interfaces.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <utility>

EngineSession::EngineSession(std::optional<std::filesystem::path> engineFile, CVornListCtrl& list,
                             std::chrono::milliseconds scanQuietTime)
    : engineFile(std::move(engineFile)), list(list) {
    // AddModule restarts this timer for each answer during a scan, so it fires only after a full
    // quiet time without one.
    scanQuiet = new QTimer(this);
    scanQuiet->setSingleShot(true);
    scanQuiet->setInterval(scanQuietTime);
    connect(scanQuiet, &QTimer::timeout, this, &EngineSession::OnScanQuiet);
    watchTimer = new QTimer(this);
    watchTimer->setInterval(kWatchPeriod);
    connect(watchTimer, &QTimer::timeout, this, &EngineSession::OnWatchTimer);
    notificationSlice = new QTimer(this);
    notificationSlice->setSingleShot(true);
    notificationSlice->setInterval(0);
    connect(notificationSlice, &QTimer::timeout, this, &EngineSession::OnNotificationSlice);
}

EngineSession::~EngineSession() {
    Stop();
}

BindResult EngineSession::Bind() {
    return BindEngine(engineFile, engine);
}

std::optional<std::string> EngineSession::Start() {
    const EngineEntryPoints& entry = engine.EntryPoints();
    // The target is set before the engine can call back, so a notification raised during start()
    // already has a receiver.
    SetNotifyTarget(this);
    entry.registerCallBack(&EngineCallback);
    entry.start();
    return AfterScanStart(StartScan(entry, *this));
}

std::optional<std::string> EngineSession::Scan() {
    if (!engine.IsBound()) {
        return std::nullopt;
    }
    if (IsWatching()) {
        // A full period until the next scan of the watch.
        watchTimer->start();
    }
    return AfterScanStart(StartScan(engine.EntryPoints(), *this));
}

void EngineSession::SetWatchPeriod(std::chrono::milliseconds period) {
    watchTimer->setInterval(period);
}

std::optional<std::string> EngineSession::SetWatching(bool on) {
    if (!on) {
        watchTimer->stop();
        return std::nullopt;
    }
    // Must run before Scan: ClearModules updates the list in place only if IsWatching() is already
    // true.
    watchTimer->start();
    watchScanFailed = false;
    // Before Start, the first scan is Start's.
    return NotifyTarget() == this ? Scan() : std::nullopt;
}

bool EngineSession::IsWatching() const {
    return watchTimer->isActive();
}

void EngineSession::OnWatchTimer() {
    const std::optional<std::string> warning = Scan();
    // Timer scans that go fail, fail, sent, fail warn at the first and the fourth.
    if (warning && !watchScanFailed) {
        emit Warning(*warning);
    }
    watchScanFailed = warning.has_value();
}

std::optional<std::string> EngineSession::AfterScanStart(std::optional<std::string> warning) {
    // An unsent scan gets no answers. Clearing the flag keeps OnScanQuiet from calling
    // EndWatchScan, which would count the listed modules as having missed it.
    if (warning && scanInPlace) {
        list.CancelWatchScan();
        scanInPlace = false;
    }
    return warning;
}

void EngineSession::OnScanQuiet() {
    scanning = false;
    if (std::exchange(scanInPlace, false)) {
        list.EndWatchScan();
    }
    emit ScanStateChanged();
}

void EngineSession::Stop() {
    // Another session may be the target by now; its registration is left alone.
    if (NotifyTarget() == this) {
        SetNotifyTarget(nullptr);
    }
    watchTimer->stop();
    scanQuiet->stop();
    scanInPlace = false;
    list.ClearModules();
    if (engine.IsBound()) {
        // The engine has to stop while its library is still loaded, since its thread runs that
        // code.
        engine.EntryPoints().stop();
    }
    engine.FreeEngineLibrary();
    // The engine's thread has ended: what it posted before is dropped with the run.
    QCoreApplication::removePostedEvents(this, EngineNotifyEvent::EventType());
    notificationBacklog.Clear();
}

void EngineSession::customEvent(QEvent* event) {
    if (event->type() == EngineNotifyEvent::EventType()) {
        if (notificationBacklog.Add(TakeNotifications())) {
            ScheduleNotificationSlice();
        }
        return;
    }
    QObject::customEvent(event);
}

void EngineSession::OnEngineNotify(std::int32_t code) {
    // The entry points are null while no engine is bound, so there is nothing to dispatch with.
    if (!engine.IsBound()) {
        return;
    }
    // Dispatch calls the sink methods before it returns, so the signals below go out after the
    // list has changed.
    const std::optional<std::string> warning =
        notificationDispatch.Dispatch(code, engine.EntryPoints(), *this);
    if (code == VORN_NOTIFY_RECONFIGURED) {
        emit Reconfigured();
    }
    // The refusal's warning is the configure controller's to show, with what follows from it.
    if (code == VORN_NOTIFY_INVALID_PASSWORD && warning) {
        emit PasswordRefused();
    } else if (warning) {
        emit Warning(*warning);
    }
}

// A timer, not a posted call: the loop then paints and runs its other timers between two slices, where
// posted calls would run one slice after another within one turn.
void EngineSession::ScheduleNotificationSlice() {
    notificationSlice->start();
}

void EngineSession::OnNotificationSlice() {
    if (notificationBacklog.RunSlice(NotificationBacklog::kSlice,
                                     [this](std::int32_t code) { OnEngineNotify(code); })) {
        ScheduleNotificationSlice();
    }
}

void EngineSession::AddModule(const VORN_ModuleScanResponseType& record) {
    list.AddModule(record);
    // An answer that comes after the scan has ended is still listed, but does not start the quiet
    // timer again.
    if (scanning) {
        scanQuiet->start();
    }
    emit ModuleAnswered(record);
}

std::size_t EngineSession::DropWaitingAnswers() {
    // Answers wait in two places: not yet taken by customEvent, or already in the backlog. The sum
    // covers both.
    return DropNotifiedAnswers() + notificationBacklog.DropAnswers();
}

void EngineSession::ClearModules() {
    // Fixed here for the whole scan: if watching is turned off midway, this scan still ends
    // through EndWatchScan.
    scanInPlace = IsWatching();
    if (scanInPlace) {
        if (!list.IsWatched()) {
            list.BeginWatch();
        }
        list.BeginWatchScan();
    } else {
        list.ClearModules();
    }
    // Read again for every scan: an interface may have come up or gone since.
    platform::StationInterfacesReading reading = platform::ReadStationInterfaces();
    stationNote =
        reading.interfaces ? "" : "this computer's addresses could not be read (" + reading.error + ")";
    list.SetStationNetworks(std::move(reading.interfaces));
    scanning = true;
    // Started here as well as in AddModule, so that a scan nobody answers also ends.
    scanQuiet->start();
    emit ScanStateChanged();
}
