// The test side of the fake engine libraries: opens a fake by its path (the same instance the program
// under test loads, since a second load of one file shares it) and reaches its control functions.
// The fake records every call of the nine exports and delivers records and notifications when told.
// Use it from the test's thread.
#pragma once

#include "core/binding/library_loader.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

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
using FakeEngineFailScansFunction = void (*)(int error, std::size_t after);
using FakeEngineFailConfiguresFunction = void (*)(int error);
using FakeEngineRequestsFunction = std::size_t (*)(VORN_ConfigureRequestType* buffer, std::size_t size);
using FakeEngineAnswerNextScanFunction = void (*)(const VORN_ModuleScanResponseType* records,
                                                  std::size_t count);
using FakeEngineReactFunction = void (*)(const VORN_ModuleScanResponseType* records, std::size_t recordCount,
                                         const std::uint8_t* macs, std::size_t macCount,
                                         const std::int32_t* codes, std::size_t codeCount);
}

class FakeEngine {
public:
    explicit FakeEngine(const std::filesystem::path& file) : library(OpenLibrary(file)) {
        if (library == nullptr) {
            return;
        }
        reset = Bind<FakeEngineResetFunction>("FakeEngine_Reset");
        clearCalls = Bind<FakeEngineResetFunction>("FakeEngine_ClearCalls");
        callLog = Bind<FakeEngineCallLogFunction>("FakeEngine_CallLog");
        queueResponse = Bind<FakeEngineQueueResponseFunction>("FakeEngine_QueueResponse");
        queueMac = Bind<FakeEngineQueueMacFunction>("FakeEngine_QueueInvalidPasswordMac");
        notify = Bind<FakeEngineNotifyFunction>("FakeEngine_Notify");
        notifyOnStop = Bind<FakeEngineNotifyFunction>("FakeEngine_NotifyOnStop");
        pendingResponses = Bind<FakeEngineCountFunction>("FakeEngine_PendingResponses");
        pendingMacs = Bind<FakeEngineCountFunction>("FakeEngine_PendingMacs");
        failScans = Bind<FakeEngineFailScansFunction>("FakeEngine_FailScans");
        failConfigures = Bind<FakeEngineFailConfiguresFunction>("FakeEngine_FailConfigures");
        requests = Bind<FakeEngineRequestsFunction>("FakeEngine_ConfigureRequests");
        answerNextScan = Bind<FakeEngineAnswerNextScanFunction>("FakeEngine_AnswerNextScan");
        reactToConfigures = Bind<FakeEngineReactFunction>("FakeEngine_ReactToConfigures");
    }
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;
    ~FakeEngine() {
        if (library != nullptr) {
            CloseLibrary(library);
        }
    }

    [[nodiscard]] bool IsOpen() const {
        return library != nullptr && reset && clearCalls && callLog && queueResponse && queueMac && notify &&
               notifyOnStop && pendingResponses && pendingMacs && failScans && failConfigures && requests &&
               answerNextScan && reactToConfigures;
    }

    // Forgets everything: calls, queues, the registered function, failures and reactions.
    void Reset() const { reset(); }
    // Forgets the calls so far only, such as those of a test's set-up.
    void ClearCalls() const { clearCalls(); }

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

    // Queues the record and notifies code 1, as the receive thread does for an answer.
    void AnswerScan(const VORN_ModuleScanResponseType& record) const {
        QueueResponse(record);
        Notify(VORN_NOTIFY_RESPONSE);
    }

    // Arms one notification that VORN_Stop delivers the same way before it returns.
    void NotifyOnStop(std::int32_t code) const { notifyOnStop(code); }

    [[nodiscard]] std::size_t PendingResponses() const { return pendingResponses(); }
    [[nodiscard]] std::size_t PendingMacs() const { return pendingMacs(); }

    // The scans after the first `after` return 0 and leave error as the calling thread's last error
    // (errno; GetLastError on Windows), as the engine does when it has no socket (EADDRINUSE or
    // WSAEADDRINUSE: another program holds the port); an error of 0 lets them succeed again.
    void FailScans(int error, std::size_t after = 0) const { failScans(error, after); }
    // Every configure request returns 0 with error left so (EMSGSIZE or WSAEMSGSIZE: it does not fit
    // a datagram) and sets off no reaction; 0 lets them succeed again.
    void FailConfigures(int error) const { failConfigures(error); }

    // Every configure request VORN_SendConfigure was given, whole, oldest first, failed ones too.
    [[nodiscard]] std::vector<VORN_ConfigureRequestType> ConfigureRequests() const {
        std::vector<VORN_ConfigureRequestType> sent(requests(nullptr, 0));
        requests(sent.data(), sent.size());
        return sent;
    }

    // The next scan sent takes this batch (one batch per scan, oldest first; an empty one answers
    // nothing) and answers each record as AnswerScan does before VORN_SendModuleScan returns.
    void AnswerNextScan(const std::vector<VORN_ModuleScanResponseType>& batch) const {
        answerNextScan(batch.data(), batch.size());
    }

    // Each configure request sent appends these records and MACs to the queues, then notifies the
    // codes in order, before VORN_SendConfigure returns.
    void ReactToConfigures(const std::vector<VORN_ModuleScanResponseType>& records,
                           const std::vector<MacAddress>& macs,
                           const std::vector<std::int32_t>& codes) const {
        std::vector<std::uint8_t> macBytes;
        for (const MacAddress& mac : macs) {
            macBytes.insert(macBytes.end(), mac.begin(), mac.end());
        }
        reactToConfigures(records.data(), records.size(), macBytes.data(), macs.size(), codes.data(),
                          codes.size());
    }

private:
    template <typename Function> Function Bind(const char* name) const {
        return reinterpret_cast<Function>(FindExport(library, name));
    }

    void* library = nullptr;
    FakeEngineResetFunction reset = nullptr;
    FakeEngineResetFunction clearCalls = nullptr;
    FakeEngineCallLogFunction callLog = nullptr;
    FakeEngineQueueResponseFunction queueResponse = nullptr;
    FakeEngineQueueMacFunction queueMac = nullptr;
    FakeEngineNotifyFunction notify = nullptr;
    FakeEngineNotifyFunction notifyOnStop = nullptr;
    FakeEngineCountFunction pendingResponses = nullptr;
    FakeEngineCountFunction pendingMacs = nullptr;
    FakeEngineFailScansFunction failScans = nullptr;
    FakeEngineFailConfiguresFunction failConfigures = nullptr;
    FakeEngineRequestsFunction requests = nullptr;
    FakeEngineAnswerNextScanFunction answerNextScan = nullptr;
    FakeEngineReactFunction reactToConfigures = nullptr;
};
