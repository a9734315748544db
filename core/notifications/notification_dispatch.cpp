/*
 * Turns each notification code into engine calls and changes to the module list, and hands back a
 * warning text when there is something to show. Starting a scan first clears the list and the
 * answers left from before, then sends the request, so the order of these steps matters.
 */
#include "core/notifications/notification_dispatch.h"

#include "core/binding/send_failure_text.h"

std::optional<std::string> SendScanRequest(const EngineEntryPoints& engine) {
    if (engine.sendModuleScan() != 0) {
        return std::nullopt;
    }
    return "The scan request could not be sent: " + SendFailureText(LastSendFailureReason());
}

std::optional<std::string> StartScan(const EngineEntryPoints& engine, ModuleListSink& list) {
    list.ClearModules();
    const std::size_t stale = list.DropWaitingAnswers();
    VORN_ModuleScanResponseType record{};
    // The loop takes at most one record per forgotten notification, so records whose notifications
    // are still to come stay queued. It also ends early once the engine has no record left.
    for (std::size_t taken = 0; taken < stale && engine.getResponse(&record) != 0; ++taken) {
    }
    return SendScanRequest(engine);
}

// Stops when the engine cannot remove a report, so that a busy engine never loops here. Before the
// first configure every report is about another module.
bool NotificationDispatch::HeadIsLastConfigured(const EngineEntryPoints& engine) const {
    MacAddress mac{};
    while (engine.getInvPswdMacId(mac.data()) == 1) {
        if (lastConfiguredMac == mac) {
            return true;
        }
        // The head must go before the next report can be read.
        if (engine.removeFirstInvPswdMacId() != 1) {
            return false;
        }
    }
    return false;
}

std::optional<std::string> NotificationDispatch::Dispatch(std::int32_t code, const EngineEntryPoints& engine,
                                                          ModuleListSink& list) const {
    switch (code) {
    case VORN_NOTIFY_RESPONSE: {
        VORN_ModuleScanResponseType record{};
        // When the engine has no record for this notification, the list stays as it is.
        if (engine.getResponse(&record) != 0) {
            list.AddModule(record);
        }
        return std::nullopt;
    }
    case VORN_NOTIFY_RECONFIGURED:
        if (HeadIsLastConfigured(engine)) {
            engine.removeFirstInvPswdMacId();
        }
        // The scan starts whether or not a matching report was found, and its failure text becomes
        // the result.
        return StartScan(engine, list);
    case VORN_NOTIFY_INVALID_PASSWORD:
        if (HeadIsLastConfigured(engine)) {
            engine.removeFirstInvPswdMacId();
            return kInvalidPasswordMessage;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
