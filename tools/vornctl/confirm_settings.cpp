/*
 * Repeats a scan until one module has answered afresh, then compares that answer with the values
 * sent. The collector starts empty, so answers kept from an earlier scan are not consulted.
 */
#include "tools/vornctl/confirm_settings.h"

#include "tools/vornctl/module_collector.h"
#include "tools/vornctl/notification_queue.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vornctl {

ReadBackResult ConfirmSettings(const EngineEntryPoints& engine, const MacAddress& mac,
                               const SentSettings& sent, const VORN_ModuleScanResponseType& before,
                               std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    ModuleCollector modules;
    for (;;) {
        if (std::optional<std::string> notSent = SendScan(engine)) {
            return {ReadBack::ScanNotSent, {}, std::move(*notSent)};
        }
        // The last round is cut off at the deadline: with 300 ms left and a longer interval, it
        // waits 300 ms.
        const Clock::time_point rescan = std::min(Clock::now() + kRescanInterval, deadline);
        while (const std::optional<std::int32_t> code = NotificationQueue::WaitNext(rescan)) {
            if (*code != VORN_NOTIFY_RESPONSE) {
                continue;
            }
            TakeQueuedAnswers(engine, modules);
            // Answers from other modules are collected too, but do not end the wait.
            if (const std::optional<VORN_ModuleScanResponseType> after = modules.FindByMac(mac)) {
                std::vector<SettingDifference> differences = CompareWithSent(sent, before, *after);
                return {differences.empty() ? ReadBack::Confirmed : ReadBack::Differs,
                        std::move(differences),
                        {}};
            }
        }
        // Checked after the round, so even a wait of 0 sends one scan.
        if (Clock::now() >= deadline) {
            return {ReadBack::NoAnswer, {}, {}};
        }
    }
}

} // namespace vornctl
