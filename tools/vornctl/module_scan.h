// One scan with the bound engine: the scan request, then every answer that arrives before the
// deadline, fetched one per notification by the notification dispatch and collected. Other
// notifications (reports about configure requests) are passed over here. Main thread only.
#pragma once

#include "engine_library.h"
#include "module_collector.h"

#include <chrono>
#include <functional>

namespace vornctl {

using Clock = std::chrono::steady_clock;

enum class ScanSent { Sent, NotSent };

// Stops early once done says so for what has been collected. NotSent: the engine could not send the
// request (it has no socket when another program holds UDP port 3250); nothing is collected then.
[[nodiscard]] ScanSent ScanForModules(const EngineEntryPoints& engine, ModuleCollector& modules,
                                      Clock::time_point deadline,
                                      const std::function<bool(const ModuleCollector&)>& done = {});

inline constexpr const char* kScanNotSentMessage =
    "the scan request could not be sent (is another program using UDP port 3250?)";

} // namespace vornctl
