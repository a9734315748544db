#include "module_scan.h"

#include "notification_queue.h"

#include <vorn/vorn.h>

namespace vornctl {

ScanSent ScanForModules(const EngineEntryPoints& engine, CModuleCollector& modules,
                        Clock::time_point deadline,
                        const std::function<bool(const CModuleCollector&)>& done) {
    modules.ClearModules();
    if (engine.sendModuleScan() == 0) {
        return ScanSent::NotSent;
    }
    while (!(done && done(modules))) {
        const std::optional<std::int32_t> code = CNotificationQueue::WaitNext(deadline);
        if (!code) {
            break;
        }
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeQueuedAnswers(engine, modules);
        }
    }
    return ScanSent::Sent;
}

void TakeQueuedAnswers(const EngineEntryPoints& engine, CModuleCollector& modules) {
    VORN_ModuleScanResponseType record;
    while (engine.getResponse(&record) != 0) {
        modules.AddModule(record);
    }
}

void DropQueuedAnswers(const EngineEntryPoints& engine) {
    CNotificationQueue::Clear();
    CModuleCollector dropped;
    TakeQueuedAnswers(engine, dropped);
}

} // namespace vornctl
