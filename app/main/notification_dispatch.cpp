#include "notification_dispatch.h"

#include "send_failure_text.h"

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

std::optional<std::string> StartScan(const EngineEntryPoints& engine, ModuleListSink& list) {
    list.ClearModules();
    if (engine.sendModuleScan() != 0) {
        return std::nullopt;
    }
    return "The scan request could not be sent: " + SendFailureText(LastSendFailureReason());
}

std::optional<std::string> DispatchNotification(std::int32_t code, const EngineEntryPoints& engine,
                                                ModuleListSink& list) {
    switch (code) {
    case VORN_NOTIFY_RESPONSE: {
        VORN_ModuleScanResponseType record{};
        if (engine.getResponse(&record) != 0) {
            list.AddModule(record);
        }
        return std::nullopt;
    }
    case VORN_NOTIFY_RECONFIGURED:
        if (HeadIsLastConfigured(engine, list)) {
            engine.removeFirstInvPswdMacId();
        }
        return StartScan(engine, list);
    case VORN_NOTIFY_INVALID_PASSWORD:
        if (HeadIsLastConfigured(engine, list)) {
            engine.removeFirstInvPswdMacId();
            return kInvalidPasswordMessage;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
