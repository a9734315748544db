// The configure sequence with the real dialog and message box: what a double-click on a module's row
// starts. The engine's send and the list's memory of the last configured MAC come from the caller.
// The dialog and its messages are owned by the application's active window. User-interface thread.
#pragma once

#include "configure_sequence.h"

#include <vorn/vorn.h>

#include <functional>
#include <string>

void ConfigureModule(const VORN_ModuleScanResponseType& record, const std::string& caption,
                     const std::function<std::int32_t(const VORN_ConfigureRequestType*)>& sendConfigure,
                     const std::function<void(const MacAddress&)>& setLastConfiguredMac);
