/*
 * Implements the engine's entry points over one file-level state, so that command code calling
 * through the table of pointers runs without a real engine. A test resets the state, fills its
 * queues and results, and passes on the table; each entry point records its name in the call list
 * before it acts. Answers go into the response queue first and are then announced through
 * NotificationQueue.
 */
#include "engine_double.h"

#include "notification_queue.h"

#include <cstring>

namespace vornctl {

namespace {

EngineDoubleState state;

// Hands out the oldest record and removes it; an empty queue gives 0 and leaves the buffer
// untouched.
std::int32_t GetResponse(VORN_ModuleScanResponseType* buffer) {
    state.calls.emplace_back("GetResponse");
    if (state.responses.empty()) {
        return 0;
    }
    *buffer = state.responses.front();
    state.responses.pop_front();
    return 1;
}

// Only copies the front MAC. It stays queued until RemoveFirstInvPswdMacId is called, so repeated
// calls give the same one.
std::int32_t GetInvPswdMacId(std::uint8_t* mac) {
    state.calls.emplace_back("GetInvPswdMacId");
    if (state.macs.empty()) {
        return 0;
    }
    std::memcpy(mac, state.macs.front().data(), VORN_MAC_SIZE);
    return 1;
}

std::int32_t RemoveFirstInvPswdMacId() {
    state.calls.emplace_back("RemoveFirstInvPswdMacId");
    if (!state.macs.empty()) {
        state.macs.pop_front();
    }
    return 1;
}

std::int32_t Start() {
    state.calls.emplace_back("Start");
    return 1;
}

std::int32_t Stop() {
    state.calls.emplace_back("Stop");
    return 1;
}

std::int32_t SendModuleScan() {
    state.calls.emplace_back("SendModuleScan");
    // With scansSent at 2, two scans return scanResult while the count falls to 0, and the third
    // sets scanResult to 0, where it stays. A negative count takes neither branch.
    if (state.scansSent == 0) {
        state.scanResult = 0;
    } else if (state.scansSent > 0) {
        --state.scansSent;
    }
    if (state.scanResult != 0 && !state.answersToScans.empty()) {
        // Copied because pop_front destroys the original. A failed scan leaves its batch queued
        // for the next one that succeeds.
        const std::vector<VORN_ModuleScanResponseType> batch = state.answersToScans.front();
        state.answersToScans.pop_front();
        for (const VORN_ModuleScanResponseType& record : batch) {
            AnswerScan(record);
        }
    }
    return state.scanResult;
}

std::int32_t SendConfigure(const VORN_ConfigureRequestType* request) {
    state.calls.emplace_back("SendConfigure");
    state.requests.push_back(*request);
    // The records and MACs are queued before the codes are notified, so whoever takes a code finds
    // its data. This happens even when configureResult reports failure, and again for each
    // request.
    state.responses.insert(state.responses.end(), state.responsesOnConfigure.begin(),
                           state.responsesOnConfigure.end());
    state.macs.insert(state.macs.end(), state.macsOnConfigure.begin(), state.macsOnConfigure.end());
    for (const std::int32_t code : state.codesOnConfigure) {
        NotificationQueue::Notify(code);
    }
    return state.configureResult;
}

VORN_NotifyFunction RegisterCallBack(VORN_NotifyFunction notify) {
    state.calls.emplace_back("RegisterCallBack");
    return notify;
}

std::int32_t GetVersion(VORN_DllVersionInfoType*) {
    state.calls.emplace_back("DllGetVersion");
    return 0;
}

} // namespace

EngineDoubleState& ResetEngineDouble() {
    // Assigned in place, so references returned earlier stay valid and see the cleared state.
    state = EngineDoubleState{};
    NotificationQueue::Clear();
    return state;
}

EngineDoubleState& EngineDouble() {
    return state;
}

EngineEntryPoints EngineDoubleEntryPoints() {
    EngineEntryPoints entry;
    entry.getResponse = &GetResponse;
    entry.getInvPswdMacId = &GetInvPswdMacId;
    entry.removeFirstInvPswdMacId = &RemoveFirstInvPswdMacId;
    entry.start = &Start;
    entry.stop = &Stop;
    entry.sendModuleScan = &SendModuleScan;
    entry.sendConfigure = &SendConfigure;
    entry.registerCallBack = &RegisterCallBack;
    entry.dllGetVersion = &GetVersion;
    return entry;
}

void AnswerScan(const VORN_ModuleScanResponseType& record) {
    state.responses.push_back(record);
    NotificationQueue::Notify(VORN_NOTIFY_RESPONSE);
}

} // namespace vornctl
