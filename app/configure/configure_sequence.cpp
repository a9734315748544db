#include "configure_sequence.h"

#include "config_dialog_fill.h"
#include "configure_request.h"
#include "host_name_rule.h"

#include <algorithm>
#include <cstring>

namespace {

// Returns the message to show, or nullptr when the engine took the request.
const char* CheckAndSend(const VORN_ConfigureRequestType& request, const ConfigureActions& actions) {
    if (!IsLegalHostName(std::string_view(request.hostName, std::strlen(request.hostName)))) {
        return kIllegalHostNameMessage;
    }
    MacAddress mac;
    std::copy(std::begin(request.mac), std::end(request.mac), mac.begin());
    actions.setLastConfiguredMac(mac);
    // The engine refuses a request whose items do not fit the protocol's sizes; say so rather than
    // let the user wait for an answer that cannot come.
    if (actions.sendConfigure(&request) == 0) {
        return kTooLongMessage;
    }
    return nullptr;
}

} // namespace

void RunConfigureSequence(ConfigDialogData& dialog, const VORN_ModuleScanResponseType& record,
                          const std::string& caption, const std::function<DialogResult()>& runModal,
                          const ConfigureActions& actions) {
    dialog.caption = caption;
    FillConfigDialog(dialog, record);
    if (runModal() != DialogResult::Ok) {
        WipePasswords(dialog);
        return;
    }
    VORN_ConfigureRequestType request;
    BuildConfigureRequest(dialog, record.mac, request);
    WipePasswords(dialog);
    const char* const message = CheckAndSend(request, actions);
    WipePasswords(request);
    // Shown only once no password is left in memory: the message box runs a nested event loop.
    if (message != nullptr) {
        actions.showMessage(message);
    }
}
