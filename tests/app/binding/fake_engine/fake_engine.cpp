// A stand-in for libvorn.so in tests: the nine exports, sending nothing. It records every call and
// hands out records and invalid-password MACs that the test queued, and fails its sends with the reason
// the test chose, left in errno as the engine leaves it; notifications reach the registered
// function from a thread of the fake with its lock held, as the real engine's receive thread does.
// Built several times: with and without DllGetVersion, with different version resources.
#include <vorn/vorn.h>

#include <cerrno>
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
    std::deque<std::vector<std::uint8_t>> macs;
    VORN_NotifyFunction notify = nullptr;
    std::int32_t codeOnStop = 0;
    int sendFailureReason = 0; // 0: sends succeed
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

// The result of a send, its reason in errno when it fails.
int32_t SendResult() {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (state.sendFailureReason == 0) {
        return 1;
    }
    errno = state.sendFailureReason;
    return 0;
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

VORN_API int32_t VORN_RemoveFirstInvPswdMacId(void) {
    Record("VORN_RemoveFirstInvPswdMacId");
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    if (state.macs.empty()) {
        return 0;
    }
    state.macs.pop_front();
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
    return SendResult();
}

VORN_API int32_t VORN_SendConfigure(const VORN_ConfigureRequestType* request) {
    char mac[18];
    std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", request->mac[0], request->mac[1],
                  request->mac[2], request->mac[3], request->mac[4], request->mac[5]);
    Record(std::string("VORN_SendConfigure ") + mac);
    return SendResult();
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
    state.sendFailureReason = 0;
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
    state.macs.emplace_back(mac, mac + VORN_MAC_SIZE);
}

FAKE_ENGINE_API void FakeEngine_Notify(std::int32_t code) {
    NotifyFromThread(code);
}

FAKE_ENGINE_API void FakeEngine_NotifyOnStop(std::int32_t code) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.codeOnStop = code;
}

FAKE_ENGINE_API void FakeEngine_FailSends(int reason) {
    FakeState& state = State();
    std::lock_guard guard(state.lock);
    state.sendFailureReason = reason;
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
