// The configure sequence with the real dialog: what a double-click on a module's row starts. The
// engine's send, the memory of the last configured MAC, the message boxes and the modules listed (for
// the questions before sending) come from the caller; this computer's addresses are read here. A
// refusal is a warning captioned with the program's name and the module's MAC. The dialog is owned by
// the application's active window. User-interface thread.
#pragma once

#include "core/configure/configure_sequence.h"
#include "core/configure/settings_confirmation.h"

#include "core/messages/message_boxes.h"

#include <vorn/vorn.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A request the engine sent: the settings to confirm, and the user's edits for another try.
struct ConfigureSent {
    SentSettings settings;
    std::unique_ptr<KeptEdits> edits;
};

// `edits`: the dialog opens with these instead of the module's values, the Password box focused (the
// module refused the password of the try before). `notSent`, when given, is called when the engine did
// not send the request, before the box says why. Nothing when the user cancelled, a rule refused the
// values or the engine did not send the request.
[[nodiscard]] std::optional<ConfigureSent>
ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                const std::vector<VORN_ModuleScanResponseType>& listed,
                const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                const std::function<void(const MacAddress&)>& setLastConfiguredMac, MessageBoxes& boxes,
                const KeptEdits* edits = nullptr, const std::function<void()>& notSent = {});
