// What the main window does with the engine's notifications and scans, apart from any window: it
// fetches what a notification announced through the bound entry points and hands it to the module list.
// Runs on the window thread, which makes every engine call.
//
// Invalid-password reports: the engine offers only the oldest queued MAC. A report about a module other
// than the one configured last would stay at the head and hide every later report, so reports ahead of
// the last configured MAC are removed before it is compared; before the first configure every queued
// report is such a one.
#pragma once

#include "core/binding/engine_library.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The main window's module list as the dispatch sees it.
class ModuleListSink {
public:
    virtual ~ModuleListSink() = default;
    virtual void AddModule(const VORN_ModuleScanResponseType& record) = 0;
    virtual void ClearModules() = 0;
    // Forgets the answer notifications (code 1) that wait for their dispatch, as a new scan starts;
    // how many. A sink that keeps none waiting has none to forget.
    virtual std::size_t DropWaitingAnswers() { return 0; }
};

// The warning shown when the module configured last refused its password.
inline constexpr const char* kInvalidPasswordMessage = "Invalid password";

// A scan request sent. Nothing when it went out; otherwise the warning to show: that it could not be
// sent, and why in words (send_failure_text.h).
[[nodiscard]] std::optional<std::string> SendScanRequest(const EngineEntryPoints& engine);

// The list emptied, the answers of the scans before that still wait taken out of the engine unlisted
// (one per notification the list forgot), then SendScanRequest. Left in the engine they would be
// listed as this scan's and hold room in its queue that this scan's answers need.
[[nodiscard]] std::optional<std::string> StartScan(const EngineEntryPoints& engine, ModuleListSink& list);

// The dispatch of one window (or one command): it keeps the MAC of the module configured last, which
// the reports are compared with. Emptying the list leaves it; only the next configure replaces it.
class NotificationDispatch {
public:
    // For the configure sequence, just before it hands a request to the engine.
    void SetLastConfiguredMac(const MacAddress& mac) { lastConfiguredMac = mac; }

    // Code 1 takes one record into the list; code 2 removes a report about the last configured module
    // and scans again; code 3 removes such a report. Other codes do nothing. Returns the warning to
    // show, if any (caption "Warning"): kInvalidPasswordMessage for that report, or StartScan's for
    // code 2's scan.
    [[nodiscard]] std::optional<std::string> Dispatch(std::int32_t code, const EngineEntryPoints& engine,
                                                      ModuleListSink& list) const;

private:
    // Removes queued reports about other modules; true when the report left at the head is about the
    // module configured last.
    [[nodiscard]] bool HeadIsLastConfigured(const EngineEntryPoints& engine) const;

    // None until the first configure request has been handed to the engine.
    std::optional<MacAddress> lastConfiguredMac;
};
