// An engine for the command tests, as nine plain functions over one state that the test sets up: it
// hands out the records and invalid-password MACs queued in it, says whether a send succeeds, keeps
// the configure requests it was given, and may deliver answers the moment a scan is sent and
// notifications the moment a configure request is sent.
// Notifications reach vornctl's notification queue directly. Main thread of the test only.
#pragma once

#include "engine_library.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vornctl {

struct EngineDoubleState {
    std::vector<std::string> calls;
    std::deque<VORN_ModuleScanResponseType> responses;
    std::deque<MacAddress> macs;
    std::int32_t scanResult = 1;
    int scansSent = -1; // when not -1: the scans that succeed, scanResult 0 after them
    std::int32_t configureResult = 1;
    std::vector<VORN_ConfigureRequestType> requests;
    // Each scan sent takes the first batch, if any, and answers with it as AnswerScan does.
    std::deque<std::vector<VORN_ModuleScanResponseType>> answersToScans;
    // Appended to the queues, then notified, when a configure request is sent.
    std::vector<VORN_ModuleScanResponseType> responsesOnConfigure;
    std::vector<MacAddress> macsOnConfigure;
    std::vector<std::int32_t> codesOnConfigure;
};

// Cleared, together with vornctl's notification queue.
EngineDoubleState& ResetEngineDouble();
EngineDoubleState& EngineDouble();

[[nodiscard]] EngineEntryPoints EngineDoubleEntryPoints();

// Queues the record as an answer and notifies code 1.
void AnswerScan(const VORN_ModuleScanResponseType& record);

} // namespace vornctl
