// The read-back after a module said "Reconfigured": scans until the module answers or the wait ends,
// and compares its fresh answer with what it was sent (settings_confirmation.h). The scan is sent again
// every kRescanInterval, since a module may restart to take new settings and answer nothing meanwhile.
// The first answer of the module decides. Main thread only.
#pragma once

#include "tools/vornctl/module_scan.h"

#include "core/binding/engine_library.h"
#include "core/configure/settings_confirmation.h"
#include "core/modules/mac_text.h"

#include <vorn/vorn.h>

#include <chrono>
#include <string>
#include <vector>

namespace vornctl {

enum class ReadBack {
    Confirmed,   // the module reports what was sent
    Differs,     // it reports other values: differences lists them
    NoAnswer,    // it did not answer within the wait
    ScanNotSent, // the engine could not send the scan: notSent says why
};

struct ReadBackResult {
    ReadBack outcome = ReadBack::NoAnswer;
    std::vector<SettingDifference> differences;
    std::string notSent;
};

// before: the answer the request was built from.
[[nodiscard]] ReadBackResult ConfirmSettings(const EngineEntryPoints& engine, const MacAddress& mac,
                                             const SentSettings& sent,
                                             const VORN_ModuleScanResponseType& before,
                                             std::chrono::milliseconds wait);

} // namespace vornctl
