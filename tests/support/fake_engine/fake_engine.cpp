// A stand-in for the engine in tests: the nine exports, sending nothing. It records every call and
// hands out records and invalid-password MACs that the test queued; notifications reach the registered
// function from a thread of the fake with its lock held, as the real engine's receive thread does.
// A test may make sends fail with a reason (left where the engine leaves it, os_error.h), have scans
// answered and configure requests reacted to before the send returns, as a module on a fast network
// would. Built several times: with and without DllGetVersion, with different version resources.
#include "os_error.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#define FAKE_ENGINE_API extern "C" __attribute__((visibility("default")))

namespace {

struct FakeState {
    std::recursive_mutex lock;
    std::vector<std::string> calls;
    std::deque<VORN_ModuleScanResponseType> responses;
    std::deque<MacAddress> macs;
    VORN_NotifyFunction notify = nullptr;
    std::int32_t codeOnStop = 0;
    // The reason a failing send leaves; 0 while sends succeed.
    int scanError = 0;
    std::size_t scansBeforeFailure = 0;
    int configureError = 0;
    std::vector<VORN_ConfigureRequestType> requests;
    std::deque<std::vector<VORN_ModuleScanResponseType>> answersToScans;
    std::vector<VORN_ModuleScanResponseType> responsesOnConfigure;
    std::vector<MacAddress> macsOnConfigure;
    std::vector<std::int32_t> codesOnConfigure;
};

FakeState& State() {
    static FakeState state;
    return state;
}

void Record(std::string call) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.calls.push_back(std::move(call));
}

// The caller must not hold the fake's lock: the thread takes it.
void NotifyFromThread(std::int32_t code) {
    std::thread receiver([code] {
        FakeState& state = State();
        std::lock_guard guard(state.lock);
        if (state.notify != nullptr) {
            state.notify(code);
        }
    });
    receiver.join();
}

void Answer(const VORN_ModuleScanResponseType& record) {
    {
        FakeState& state = State();
        std::lock_guard guard(state.lock);
        state.responses.push_back(record);
    }
    NotifyFromThread(VORN_NOTIFY_RESPONSE);
}

// Takes the next batch of answers for a scan sent now, or nothing when the scan fails (error set).
bool TakeScan(std::vector<VORN_ModuleScanResponseType>& answers, int& error) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (state.scanError != 0) {
        if (state.scansBeforeFailure == 0) {
            error = state.scanError;
            return false;
        }
        --state.scansBeforeFailure;
    }
    if (!state.answersToScans.empty()) {
        answers = std::move(state.answersToScans.front());
        state.answersToScans.pop_front();
    }
    return true;
}

} // namespace

VORN_API int32_t VORN_GetResponse(VORN_ModuleScanResponseType* buffer) {
    Record("VORN_GetResponse");
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (state.responses.empty()) {
        return 0;
    }
    *buffer = state.responses.front();
    state.responses.pop_front();
    return 1;
}

VORN_API int32_t VORN_GetInvPswdMacId(uint8_t* mac) {
    Record("VORN_GetInvPswdMacId");
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (state.macs.empty()) {
        return 0;
    }
    std::memcpy(mac, state.macs.front().data(), VORN_MAC_SIZE);
    return 1;
}

// As the real engine: an empty queue is no failure.
VORN_API int32_t VORN_RemoveFirstInvPswdMacId(void) {
    Record("VORN_RemoveFirstInvPswdMacId");
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.macs.empty()) {
        state.macs.pop_front();
    }
    return 1;
}

VORN_API int32_t VORN_Start(void) {
    Record("VORN_Start");
    return 1;
}

VORN_API int32_t VORN_Stop(void) {
    Record("VORN_Stop");
    FakeState& state = State();
    std::int32_t code = 0;
    {
        std::lock_guard guard(state.lock);
        code = state.codeOnStop;
        state.codeOnStop = 0;
    }
    if (code != 0) {
        NotifyFromThread(code);
    }
    return 1;
}

VORN_API int32_t VORN_SendModuleScan(void) {
    Record("VORN_SendModuleScan");
    std::vector<VORN_ModuleScanResponseType> answers;
    int error = 0;
    if (!TakeScan(answers, error)) {
        vorn::SetLastOsError(error);
        return 0;
    }
    for (const VORN_ModuleScanResponseType& record : answers) {
        Answer(record);
    }
    return 1;
}

VORN_API int32_t VORN_SendConfigure(const VORN_ConfigureRequestType* request) {
    char mac[18];
    std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", request->mac[0], request->mac[1],
                  request->mac[2], request->mac[3], request->mac[4], request->mac[5]);
    Record(std::string("VORN_SendConfigure ") + mac);
    FakeState& state = State();
    std::vector<std::int32_t> codes;
    {
        std::lock_guard guard(state.lock);
        state.requests.push_back(*request);
        if (state.configureError != 0) {
            vorn::SetLastOsError(state.configureError);
            return 0;
        }
        // One by one: a range insert into a deque brings in a unique symbol in unoptimised builds,
        // which would keep the library from ever being unloaded.
        for (const VORN_ModuleScanResponseType& record : state.responsesOnConfigure) {
            state.responses.push_back(record);
        }
        for (const MacAddress& mac : state.macsOnConfigure) {
            state.macs.push_back(mac);
        }
        codes = state.codesOnConfigure;
    }
    for (const std::int32_t code : codes) {
        NotifyFromThread(code);
    }
    return 1;
}

VORN_API VORN_NotifyFunction VORN_RegisterCallBack(VORN_NotifyFunction notify) {
    Record("VORN_RegisterCallBack");
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.notify = notify;
    return notify;
}

#ifndef FAKE_ENGINE_WITHOUT_DLLGETVERSION
VORN_API int32_t DllGetVersion(VORN_DllVersionInfoType* info) {
    Record("DllGetVersion");
    info->dwMajorVersion = 1;
    info->dwMinorVersion = 2;
    info->dwBuildNumber = 1;
    info->dwPlatformID = 1;
    return 0;
}
#endif

FAKE_ENGINE_API void FakeEngine_Reset(void) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.calls.clear();
    state.responses.clear();
    state.macs.clear();
    state.notify = nullptr;
    state.codeOnStop = 0;
    state.scanError = 0;
    state.scansBeforeFailure = 0;
    state.configureError = 0;
    state.requests.clear();
    state.answersToScans.clear();
    state.responsesOnConfigure.clear();
    state.macsOnConfigure.clear();
    state.codesOnConfigure.clear();
}

FAKE_ENGINE_API void FakeEngine_ClearCalls(void) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.calls.clear();
}

// Copies the call names joined by line feeds into buffer when it is large enough; returns the length
// of the text without its terminator.
FAKE_ENGINE_API std::size_t FakeEngine_CallLog(char* buffer, std::size_t size) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    std::string text;
    for (const std::string& call : state.calls) {
        text += text.empty() ? "" : "\n";
        text += call;
    }
    if (buffer != nullptr && size > text.size()) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    return text.size();
}

FAKE_ENGINE_API void FakeEngine_QueueResponse(const VORN_ModuleScanResponseType* record) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.responses.push_back(*record);
}

FAKE_ENGINE_API void FakeEngine_QueueInvalidPasswordMac(const std::uint8_t* mac) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    MacAddress& queued = state.macs.emplace_back();
    std::memcpy(queued.data(), mac, VORN_MAC_SIZE);
}

FAKE_ENGINE_API void FakeEngine_Notify(std::int32_t code) {
    NotifyFromThread(code);
}

FAKE_ENGINE_API void FakeEngine_NotifyOnStop(std::int32_t code) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.codeOnStop = code;
}

FAKE_ENGINE_API std::size_t FakeEngine_PendingResponses(void) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    return state.responses.size();
}

FAKE_ENGINE_API std::size_t FakeEngine_PendingMacs(void) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    return state.macs.size();
}

FAKE_ENGINE_API void FakeEngine_FailScans(int error, std::size_t after) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.scanError = error;
    state.scansBeforeFailure = after;
}

FAKE_ENGINE_API void FakeEngine_FailConfigures(int error) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.configureError = error;
}

// Copies at most size of the requests given into buffer; returns how many there are.
FAKE_ENGINE_API std::size_t FakeEngine_ConfigureRequests(VORN_ConfigureRequestType* buffer,
                                                         std::size_t size) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    for (std::size_t i = 0; i < size && i < state.requests.size(); ++i) {
        buffer[i] = state.requests[i];
    }
    return state.requests.size();
}

FAKE_ENGINE_API void FakeEngine_AnswerNextScan(const VORN_ModuleScanResponseType* records,
                                               std::size_t count) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.answersToScans.emplace_back(records, records + count);
}

FAKE_ENGINE_API void FakeEngine_ReactToConfigures(const VORN_ModuleScanResponseType* records,
                                                  std::size_t recordCount, const std::uint8_t* macs,
                                                  std::size_t macCount, const std::int32_t* codes,
                                                  std::size_t codeCount) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.responsesOnConfigure.assign(records, records + recordCount);
    state.macsOnConfigure.resize(macCount);
    for (std::size_t i = 0; i < macCount; ++i) {
        std::memcpy(state.macsOnConfigure[i].data(), macs + i * VORN_MAC_SIZE, VORN_MAC_SIZE);
    }
    state.codesOnConfigure.assign(codes, codes + codeCount);
}
