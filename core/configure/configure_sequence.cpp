#include "core/configure/configure_sequence.h"

#include "core/configure/config_dialog_fill.h"
#include "core/configure/configure_refusals.h"
#include "core/configure/configure_request.h"

#include "core/binding/send_failure_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Returns the message to show, or nothing when the engine took the request.
std::optional<std::string> Send(const VORN_ConfigureRequestType& request, const ConfigureActions& actions) {
    MacAddress mac;
    std::copy(std::begin(request.mac), std::end(request.mac), mac.begin());
    actions.setLastConfiguredMac(mac);
    if (actions.sendConfigure(&request) != 0) {
        return std::nullopt;
    }
    // The engine refuses a request whose items do not fit the protocol's sizes; say so rather than
    // let the user wait for an answer that cannot come. Any other reason is the system's.
    const int reason = LastSendFailureReason();
    if (IsTooLongReason(reason)) {
        return kTooLongMessage;
    }
    return std::string(kNotSentMessage) + ": " + SendFailureText(reason);
}

} // namespace

void RunConfigureSequence(ConfigDialogData& dialog, const VORN_ModuleScanResponseType& record,
                          const std::string& caption, const std::function<DialogResult()>& runModal,
                          const ConfigureActions& actions, DialogStart start) {
    dialog.caption = caption;
    if (start == DialogStart::FromModule) {
        FillConfigDialog(dialog, record);
    }
    if (runModal() != DialogResult::Ok) {
        WipePasswords(dialog);
        return;
    }
    // The dialog refuses these values before it closes; a caller without the dialog meets the rules here.
    const std::vector<ConfigRefusal> refusals = FindRefusals(dialog, record);
    if (!refusals.empty()) {
        WipePasswords(dialog);
        actions.showMessage(refusals.front().message);
        return;
    }
    VORN_ConfigureRequestType request;
    BuildConfigureRequest(dialog, record.mac, request);
    WipePasswords(dialog);
    const std::optional<std::string> message = Send(request, actions);
    WipePasswords(request);
    // Shown only once no password is left in memory: the message box runs a nested event loop.
    if (message) {
        actions.showMessage(*message);
    }
}
