#include "app/main/engine_session.h"

#include "app/binding/engine_callback.h"
#include "app/modules/vorn_list_ctrl.h"

#include "platform/station_interfaces.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

EngineSession::EngineSession(std::optional<std::filesystem::path> engineFile, CVornListCtrl& list,
                             std::chrono::milliseconds scanQuietTime)
    : engineFile(std::move(engineFile)), list(list) {
    scanQuiet = new QTimer(this);
    scanQuiet->setSingleShot(true);
    scanQuiet->setInterval(scanQuietTime);
    connect(scanQuiet, &QTimer::timeout, this, [this] {
        scanning = false;
        emit ScanStateChanged();
    });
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
    SetNotifyTarget(this);
    entry.registerCallBack(&EngineCallback);
    entry.start();
    return StartScan(entry, *this);
}

std::optional<std::string> EngineSession::Scan() {
    if (!engine.IsBound()) {
        return std::nullopt;
    }
    return StartScan(engine.EntryPoints(), *this);
}

void EngineSession::Stop() {
    if (NotifyTarget() == this) {
        SetNotifyTarget(nullptr);
    }
    list.ClearModules();
    if (engine.IsBound()) {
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
    if (!engine.IsBound()) {
        return;
    }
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
    if (scanning) {
        scanQuiet->start();
    }
    emit ModuleAnswered(record);
}

std::size_t EngineSession::DropWaitingAnswers() {
    return DropNotifiedAnswers() + notificationBacklog.DropAnswers();
}

void EngineSession::ClearModules() {
    list.ClearModules();
    // Read again for every scan: an interface may have come up or gone since.
    platform::StationInterfacesReading reading = platform::ReadStationInterfaces();
    stationNote =
        reading.interfaces ? "" : "this computer's addresses could not be read (" + reading.error + ")";
    list.SetStationNetworks(std::move(reading.interfaces));
    scanning = true;
    scanQuiet->start();
    emit ScanStateChanged();
}
