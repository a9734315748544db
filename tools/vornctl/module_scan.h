// One scan with the bound engine: the scan request, then every answer that arrives before the
// deadline, collected. Other notifications (reports about configure requests) are passed over here.
//
// Answers are fetched as TakeQueuedAnswers does: on each notification of an answer, every answer the
// engine holds. A caller that stops waiting while a burst of answers still arrives drops the codes
// still queued (NotificationQueue::Clear); fetching one answer per code would then leave answers in
// the engine that later codes hand out as if they were new, so that an old answer of a module could be
// taken for its answer after a configure request. Main thread only.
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

// Takes every answer the engine holds into modules.
void TakeQueuedAnswers(const EngineEntryPoints& engine, ModuleCollector& modules);

// Drops every notification and every answer not yet taken: what came before a request cannot answer it.
void DropQueuedAnswers(const EngineEntryPoints& engine);

inline constexpr const char* kScanNotSentMessage =
    "the scan request could not be sent (is another program using UDP port 3250?)";

} // namespace vornctl
