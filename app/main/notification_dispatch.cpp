/*
 * Turns an engine notification code into list updates and a follow-up for the caller: a response
 * adds a module, a reconfigured module starts a fresh scan, and a refused password asks for a
 * warning if it concerns the module last configured. The engine's queue of reports is used up on
 * the way.
 */
#include "notification_dispatch.h"

void StartScan(const EngineEntryPoints& engine, ModuleListSink& list) {
    // Emptied before the scan is sent, so that its answers do not join old rows.
    list.ClearModules();
    engine.sendModuleScan();
}

// Stops when the engine cannot remove a report, so that a busy engine never loops here. Before the
// first configure every report is about another module.
bool NotificationDispatch::HeadIsLastConfigured(const EngineEntryPoints& engine) const {
    MacAddress mac{};
    while (engine.getInvPswdMacId(mac.data()) == 1) {
        // On a match the report stays at the head for Dispatch to remove; reports about other
        // modules in front of it have been dropped.
        if (lastConfiguredMac == mac) {
            return true;
        }
        if (engine.removeFirstInvPswdMacId() != 1) {
            return false;
        }
    }
    return false;
}

NotifyFollowUp NotificationDispatch::Dispatch(std::int32_t code, const EngineEntryPoints& engine,
                                              ModuleListSink& list) const {
    switch (code) {
    case VORN_NOTIFY_RESPONSE: {
        VORN_ModuleScanResponseType record{};
        if (engine.getResponse(&record) != 0) {
            list.AddModule(record);
        }
        return NotifyFollowUp::None;
    }
    case VORN_NOTIFY_RECONFIGURED:
        if (HeadIsLastConfigured(engine)) {
            engine.removeFirstInvPswdMacId();
        }
        StartScan(engine, list);
        return NotifyFollowUp::None;
    case VORN_NOTIFY_INVALID_PASSWORD:
        if (HeadIsLastConfigured(engine)) {
            engine.removeFirstInvPswdMacId();
            return NotifyFollowUp::WarnInvalidPassword;
        }
        return NotifyFollowUp::None;
    default:
        return NotifyFollowUp::None;
    }
}
