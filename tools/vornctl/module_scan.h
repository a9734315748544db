// One scan with the bound engine: the scan request, then every answer that arrives before the
// deadline, collected. Other notifications (reports about configure requests) are passed over here.
//
// Answers are fetched as TakeQueuedAnswers does: on each notification of an answer, every answer the
// engine holds. A caller that stops waiting while a burst of answers still arrives drops the codes
// still queued (NotificationQueue::Clear); fetching one answer per code would then leave answers in
// the engine that later codes hand out as if they were new, so that an old answer of a module could be
// taken for its answer after a configure request. Main thread only.
#pragma once

#include "core/binding/engine_library.h"
#include "tools/vornctl/module_collector.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vornctl {

using Clock = std::chrono::steady_clock;

// Sends one scan request. Nothing when it went out; otherwise what to tell the user: that it could
// not be sent, and why in words (send_failure_text.h), as when another program holds the engine's port.
[[nodiscard]] std::optional<std::string> SendScan(const EngineEntryPoints& engine);

// How long the scan goes on once done says so, and again after each notification then: the answers
// to one scan request arrive as a burst, and a clone of the module sought may answer just after it.
inline constexpr std::chrono::milliseconds kQuietAfterDone{250};

// Stops early once done says so for what has been collected and the scan has been quiet for
// kQuietAfterDone. Nothing when the request went out; otherwise SendScan's words, and nothing is
// collected.
[[nodiscard]] std::optional<std::string>
ScanForModules(const EngineEntryPoints& engine, ModuleCollector& modules, Clock::time_point deadline,
               const std::function<bool(const ModuleCollector&)>& done = {});

// Takes every answer the engine holds into modules.
void TakeQueuedAnswers(const EngineEntryPoints& engine, ModuleCollector& modules);

// Drops every notification and every answer not yet taken: what came before a request cannot answer it.
void DropQueuedAnswers(const EngineEntryPoints& engine);

} // namespace vornctl
