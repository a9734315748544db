#include "notification_dispatch.h"

#include <array>

namespace {

// Removes queued reports about other modules; true when the report left at the head is about the
// module configured last. Stops when the engine cannot remove one, so a busy engine never loops here.
bool HeadIsLastConfigured(const EngineEntryPoints& engine, const ModuleListSink& list) {
    MacAddress mac{};
    while (engine.getInvPswdMacId(mac.data()) == 1) {
        if (list.IsLastConfiguredMac(mac)) {
            return true;
        }
        if (engine.removeFirstInvPswdMacId() != 1) {
            return false;
        }
    }
    return false;
}

} // namespace

void StartScan(const EngineEntryPoints& engine, ModuleListSink& list) {
    list.ClearModules();
    engine.sendModuleScan();
}

NotifyFollowUp DispatchNotification(std::int32_t code, const EngineEntryPoints& engine,
                                    ModuleListSink& list) {
    switch (code) {
    case VORN_NOTIFY_RESPONSE: {
        VORN_ModuleScanResponseType record{};
        if (engine.getResponse(&record) != 0) {
            list.AddModule(record);
        }
        return NotifyFollowUp::None;
    }
    case VORN_NOTIFY_RECONFIGURED:
        if (HeadIsLastConfigured(engine, list)) {
            engine.removeFirstInvPswdMacId();
        }
        StartScan(engine, list);
        return NotifyFollowUp::None;
    case VORN_NOTIFY_INVALID_PASSWORD:
        if (HeadIsLastConfigured(engine, list)) {
            engine.removeFirstInvPswdMacId();
            return NotifyFollowUp::WarnInvalidPassword;
        }
        return NotifyFollowUp::None;
    default:
        return NotifyFollowUp::None;
    }
}
