#pragma once

// The test side of the fake engine libraries: opens a fake by its path (the same instance the program
// under test loads, since a second load of one file shares it) and reaches its control functions.
// The fake records every call of the nine exports and delivers records and notifications when told.
// Use it from the test's thread.
#include "library_loader.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
using FakeEngineResetFunction = void (*)();
using FakeEngineCallLogFunction = std::size_t (*)(char* buffer, std::size_t size);
using FakeEngineQueueResponseFunction = void (*)(const VORN_ModuleScanResponseType* record);
using FakeEngineQueueMacFunction = void (*)(const std::uint8_t* mac);
using FakeEngineNotifyFunction = void (*)(std::int32_t code);
using FakeEngineCountFunction = std::size_t (*)();
}

class FakeEngine {
public:
    explicit FakeEngine(const std::filesystem::path& file) : library(OpenLibrary(file)) {
        if (library == nullptr) {
            return;
        }
        reset = Bind<FakeEngineResetFunction>("FakeEngine_Reset");
        callLog = Bind<FakeEngineCallLogFunction>("FakeEngine_CallLog");
        queueResponse = Bind<FakeEngineQueueResponseFunction>("FakeEngine_QueueResponse");
        queueMac = Bind<FakeEngineQueueMacFunction>("FakeEngine_QueueInvalidPasswordMac");
        notify = Bind<FakeEngineNotifyFunction>("FakeEngine_Notify");
        notifyOnStop = Bind<FakeEngineNotifyFunction>("FakeEngine_NotifyOnStop");
        pendingResponses = Bind<FakeEngineCountFunction>("FakeEngine_PendingResponses");
        pendingMacs = Bind<FakeEngineCountFunction>("FakeEngine_PendingMacs");
    }
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;
    ~FakeEngine() {
        if (library != nullptr) {
            CloseLibrary(library);
        }
    }

    [[nodiscard]] bool IsOpen() const {
        return library != nullptr && reset && callLog && queueResponse && queueMac && notify &&
               notifyOnStop && pendingResponses && pendingMacs;
    }

    void Reset() const { reset(); }

    // The exports called so far, oldest first, one name each (VORN_SendConfigure with the MAC's text).
    [[nodiscard]] std::vector<std::string> Calls() const {
        std::string text(callLog(nullptr, 0), '\0');
        callLog(text.data(), text.size() + 1);
        std::vector<std::string> calls;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            calls.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return calls;
    }

    void QueueResponse(const VORN_ModuleScanResponseType& record) const { queueResponse(&record); }
    void QueueInvalidPasswordMac(const MacAddress& mac) const { queueMac(mac.data()); }

    // Calls the registered notification function from a thread of the fake, with the fake's lock held,
    // as the real engine's receive thread does; returns when that call has returned.
    void Notify(std::int32_t code) const { notify(code); }

    // Arms one notification that VORN_Stop delivers the same way before it returns.
    void NotifyOnStop(std::int32_t code) const { notifyOnStop(code); }

    [[nodiscard]] std::size_t PendingResponses() const { return pendingResponses(); }
    [[nodiscard]] std::size_t PendingMacs() const { return pendingMacs(); }

private:
    template <typename Function> Function Bind(const char* name) const {
        return reinterpret_cast<Function>(FindExport(library, name));
    }

    void* library = nullptr;
    FakeEngineResetFunction reset = nullptr;
    FakeEngineCallLogFunction callLog = nullptr;
    FakeEngineQueueResponseFunction queueResponse = nullptr;
    FakeEngineQueueMacFunction queueMac = nullptr;
    FakeEngineNotifyFunction notify = nullptr;
    FakeEngineNotifyFunction notifyOnStop = nullptr;
    FakeEngineCountFunction pendingResponses = nullptr;
    FakeEngineCountFunction pendingMacs = nullptr;
};
