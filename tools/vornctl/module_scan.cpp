/*
 * Sends a scan request, then waits on NotificationQueue and moves the engine's answers into the
 * caller's collector. A code only tells when to look, since TakeQueuedAnswers empties the engine
 * whatever the number of codes.
 */
#include "tools/vornctl/module_scan.h"

#include "tools/vornctl/notification_queue.h"

#include "core/binding/send_failure_text.h"

#include <vorn/vorn.h>

#include <algorithm>

namespace vornctl {

std::optional<std::string> SendScan(const EngineEntryPoints& engine) {
    if (engine.sendModuleScan() != 0) {
        return std::nullopt;
    }
    return "the scan request could not be sent: " + SendFailureText(LastSendFailureReason());
}

std::optional<std::string> ScanForModules(const EngineEntryPoints& engine, ModuleCollector& modules,
                                          Clock::time_point deadline,
                                          const std::function<bool(const ModuleCollector&)>& done) {
    modules.ClearModules();
    if (std::optional<std::string> notSent = SendScan(engine)) {
        return notSent;
    }
    // The limit is worked out anew on each turn, so a notification of whatever kind restarts the
    // quiet time, but not past the deadline: with done true and 100 ms left, the wait is 100 ms,
    // not 250.
    for (;;) {
        // Once done, other answers of the burst may still come, such as those of the module's clones.
        const Clock::time_point until =
            done && done(modules) ? std::min(deadline, Clock::now() + kQuietAfterDone) : deadline;
        const std::optional<std::int32_t> code = NotificationQueue::WaitNext(until);
        if (!code) {
            break;
        }
        if (*code == VORN_NOTIFY_RESPONSE) {
            TakeQueuedAnswers(engine, modules);
        }
    }
    return std::nullopt;
}

void TakeQueuedAnswers(const EngineEntryPoints& engine, ModuleCollector& modules) {
    VORN_ModuleScanResponseType record;
    while (engine.getResponse(&record) != 0) {
        modules.AddModule(record);
    }
}

void DropQueuedAnswers(const EngineEntryPoints& engine) {
    // Codes go before answers: in the other order, an answer arriving in between would lose its
    // code and stay in the engine unannounced.
    NotificationQueue::Clear();
    ModuleCollector dropped;
    TakeQueuedAnswers(engine, dropped);
}

} // namespace vornctl
