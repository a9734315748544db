// The configure sequence with the real dialog: what a double-click on a module's row starts. The
// engine's send, the memory of the last configured MAC and the message boxes come from the caller; a
// refusal is a warning under the program's name. The dialog is owned by the application's active
// window. User-interface thread.
#pragma once

#include "configure_sequence.h"

#include "message_boxes.h"

#include <vorn/vorn.h>

#include <functional>
#include <string>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac, MessageBoxes& boxes);
