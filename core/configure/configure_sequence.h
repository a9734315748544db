// The configure sequence around the configuration dialog, apart from any toolkit: fill the dialog's
// members from one module's answer, run the dialog, and after "Set" check the values by the rules of
// configure_refusals.h, build the request, remember the module as the last configured one and hand
// the request to the engine. The modal run, the engine's send, the list's memory of the last MAC and
// the message box come in as functions, so the caller chooses the real ones and a test its own. Runs on the
// user-interface thread. Both passwords are wiped from the members and from the request before the sequence
// returns.
#pragma once

#include "core/configure/config_dialog_data.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr const char* kTooLongMessage = "Configuration is too long! Configuration was NOT downloaded!";
// The message about a request the engine did not send for another reason begins so, the reason after
// ": ".
inline constexpr std::string_view kNotSentMessage = "The configure request could not be sent";

enum class DialogResult { Ok, Cancel };

// Where the dialog's values come from: the module's answer, or edits the caller put into the dialog's
// data (the edits of an earlier try, see KeptEdits).
enum class DialogStart { FromModule, FromEdits };

struct ConfigureActions {
    // Returns 1 when the engine sent the request and 0 when it did not, with the reason left as the
    // engine leaves it (send_failure_text.h).
    std::function<std::int32_t(const VORN_ConfigureRequestType*)> sendConfigure;
    std::function<void(const MacAddress&)> setLastConfiguredMac;
    std::function<void(const std::string&)> showMessage;
};

// `dialog` is the dialog's data, constructed by the caller for this one run; `runModal` shows the
// dialog and leaves the values at closing in `dialog`.
void RunConfigureSequence(ConfigDialogData& dialog, const VORN_ModuleScanResponseType& record,
                          const std::string& caption, const std::function<DialogResult()>& runModal,
                          const ConfigureActions& actions, DialogStart start = DialogStart::FromModule);
