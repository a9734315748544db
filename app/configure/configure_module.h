// The configure sequence with the real dialog: what a double-click on a module's row starts. The
// engine's send, the memory of the last configured MAC, the message boxes and the modules listed (for
// the questions before sending) come from the caller; this computer's addresses are read here. A
// refusal is a warning captioned with the program's name and the module's MAC. The dialog is owned by
// the application's active window. User-interface thread.
#pragma once

#include "configure_sequence.h"

#include "message_boxes.h"

#include <vorn/vorn.h>

#include <functional>
#include <string>
#include <vector>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::vector<VORN_ModuleScanResponseType>& listed,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac, MessageBoxes& boxes);
