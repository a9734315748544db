#include "module_scan.h"

#include "notification_queue.h"

#include <vorn/vorn.h>

namespace vornctl {

ScanSent ScanForModules(const EngineEntryPoints& engine, ModuleCollector& modules, Clock::time_point deadline,
                        const std::function<bool(const ModuleCollector&)>& done) {
    modules.ClearModules();
    if (engine.sendModuleScan() == 0) {
        return ScanSent::NotSent;
    }
    while (!(done && done(modules))) {
        const std::optional<std::int32_t> code = NotificationQueue::WaitNext(deadline);
        if (!code) {
            break;
        }
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeQueuedAnswers(engine, modules);
        }
    }
    return ScanSent::Sent;
}

void TakeQueuedAnswers(const EngineEntryPoints& engine, ModuleCollector& modules) {
    VORN_ModuleScanResponseType record;
    while (engine.getResponse(&record) != 0) {
        modules.AddModule(record);
    }
}

void DropQueuedAnswers(const EngineEntryPoints& engine) {
    NotificationQueue::Clear();
    ModuleCollector dropped;
    TakeQueuedAnswers(engine, dropped);
}

} // namespace vornctl
