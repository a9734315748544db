/*
 * Runs NotificationDispatch and StartScan against a scripted engine and checks which calls they
 * make and in what order. A response code moves one record from the engine to the list. The
 * reconfigured and invalid password codes remove reported MACs from the front of the engine's
 * queue, up to and including the module configured last. After that, reconfigured starts a new
 * scan, while invalid password returns a warning if that module was found. Engine and list write
 * to the same calls vector, so one comparison covers the order across both.
 */
#include "core/notifications/notification_dispatch.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// kOther differs from kConfigured in the last byte only, so a comparison that stops early would
// take one for the other.
constexpr MacAddress kConfigured = {0x00, 0x30, 0x11, 0x22, 0x33, 0x44};
constexpr MacAddress kOther = {0x00, 0x30, 0x11, 0x22, 0x33, 0x45};
constexpr MacAddress kThird = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};

// The engine's side, reached through plain entry points as the bound library would be.
struct ScriptedEngine {
    std::vector<std::string> calls;
    std::deque<VORN_ModuleScanResponseType> responses;
    std::deque<MacAddress> macs;
    bool removeFails = false;
    int scanFailure = 0; // when not 0: scans fail, leaving this in errno
};

// The entry points are lambdas without captures, so they reach the running test's engine through
// this pointer. SetUp sets it and TearDown resets it; calling an entry point or the list's
// recording methods outside that span would dereference null.
ScriptedEngine* engine = nullptr;

// Each entry point records its name before it does anything else, so calls that fail or find
// nothing appear in the trace too. They return 1 for success and 0 otherwise.
EngineEntryPoints ScriptedEntryPoints() {
    EngineEntryPoints entry;
    entry.getResponse = [](VORN_ModuleScanResponseType* record) -> int32_t {
        engine->calls.push_back("GetResponse");
        if (engine->responses.empty()) {
            return 0;
        }
        *record = engine->responses.front();
        engine->responses.pop_front();
        return 1;
    };
    entry.getInvPswdMacId = [](uint8_t* mac) -> int32_t {
        engine->calls.push_back("GetInvPswdMacId");
        if (engine->macs.empty()) {
            return 0;
        }
        // Reading leaves the MAC in the queue. Until RemoveFirstInvPswdMacId succeeds, the next
        // read gives the same one again.
        std::memcpy(mac, engine->macs.front().data(), VORN_MAC_SIZE);
        return 1;
    };
    entry.removeFirstInvPswdMacId = []() -> int32_t {
        engine->calls.push_back("RemoveFirstInvPswdMacId");
        // A failed removal leaves the queue as it was.
        if (engine->removeFails || engine->macs.empty()) {
            return 0;
        }
        engine->macs.pop_front();
        return 1;
    };
    entry.sendModuleScan = []() -> int32_t {
        engine->calls.push_back("SendModuleScan");
        if (engine->scanFailure != 0) {
            // Set right before returning, so that no other call can change errno before the caller
            // reads it.
            errno = engine->scanFailure;
            return 0;
        }
        return 1;
    };
    return entry;
}

// Records into the engine's trace, which shows whether the list was cleared before or after an
// engine call. DropWaitingAnswers leaves no entry there, so the expected traces do not mention it.
class RecordingList : public ModuleListSink {
public:
    void AddModule(const VORN_ModuleScanResponseType& record) override {
        added.push_back(record);
        engine->calls.push_back("AddModule");
    }
    void ClearModules() override { engine->calls.push_back("ClearModules"); }
    // Hands out the count once: a second call returns 0, as the waiting answers are gone by then.
    std::size_t DropWaitingAnswers() override { return std::exchange(waitingAnswers, 0); }

    std::vector<VORN_ModuleScanResponseType> added;
    std::size_t waitingAnswers = 0;
};

class NotificationDispatchTest : public testing::Test {
protected:
    void SetUp() override { engine = &scripted; }
    void TearDown() override { engine = nullptr; }

    std::optional<std::string> Dispatch(std::int32_t code) { return dispatch.Dispatch(code, entry, list); }

    ScriptedEngine scripted;
    // Built before SetUp has set the engine pointer, which works because the lambdas read it only
    // when they are called.
    EngineEntryPoints entry = ScriptedEntryPoints();
    RecordingList list;
    NotificationDispatch dispatch;
};

VORN_ModuleScanResponseType RecordWithIp(std::uint32_t ip) {
    return RecordBuilder().Ip(ip).Build();
}

using Calls = std::vector<std::string>;

// One notification stands for one record. The second record stays in the engine for its own
// notification.
TEST_F(NotificationDispatchTest, ResponseTakesExactlyOneRecord) {
    scripted.responses = {RecordWithIp(0x0A000001), RecordWithIp(0x0A000002)};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RESPONSE), std::nullopt);
    ASSERT_EQ(list.added.size(), 1u);
    EXPECT_EQ(list.added[0].ip, 0x0A000001u);
    EXPECT_EQ(scripted.responses.size(), 1u);
    EXPECT_EQ(scripted.calls, (Calls{"GetResponse", "AddModule"}));
}

TEST_F(NotificationDispatchTest, ResponseWithNothingQueuedChangesNothing) {
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RESPONSE), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"GetResponse"}));
}

// The read finds no report, so nothing is removed, but the list is still cleared and the scan
// sent.
TEST_F(NotificationDispatchTest, ReconfiguredWithoutReportsStillRescans) {
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RECONFIGURED), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"GetInvPswdMacId", "ClearModules", "SendModuleScan"}));
}

// The match at the front ends the clean-up: there is a single read, and the report about kOther
// stays queued.
TEST_F(NotificationDispatchTest, ReconfiguredRemovesTheReportAboutTheConfiguredModule) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kConfigured, kOther};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RECONFIGURED), std::nullopt);
    EXPECT_EQ(scripted.macs, std::deque<MacAddress>{kOther});
    EXPECT_EQ(scripted.calls,
              (Calls{"GetInvPswdMacId", "RemoveFirstInvPswdMacId", "ClearModules", "SendModuleScan"}));
}

// The matching report is removed as well; left in the queue, it would raise the same warning at
// the next notification.
TEST_F(NotificationDispatchTest, InvalidPasswordOfTheConfiguredModuleWarnsOnceAndRemovesIt) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kConfigured};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), kInvalidPasswordMessage);
    EXPECT_TRUE(scripted.macs.empty());
    EXPECT_EQ(scripted.calls, (Calls{"GetInvPswdMacId", "RemoveFirstInvPswdMacId"}));
}

TEST_F(NotificationDispatchTest, InvalidPasswordWithNothingQueuedDoesNothing) {
    dispatch.SetLastConfiguredMac(kConfigured);
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"GetInvPswdMacId"}));
}

// kOther and kThird are removed on the way, then kConfigured matches and the removal stops. The
// last kOther is not touched.
TEST_F(NotificationDispatchTest, StaleReportsAheadOfTheConfiguredModuleAreRemovedFirst) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther, kThird, kConfigured, kOther};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), kInvalidPasswordMessage);
    EXPECT_EQ(scripted.macs, std::deque<MacAddress>{kOther})
        << "reports behind it wait for their own notification";
}

// The removal runs until the queue is empty. Without a match there is nothing to warn about.
TEST_F(NotificationDispatchTest, StaleReportsAloneAreRemovedWithoutAWarning) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther, kThird};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    EXPECT_TRUE(scripted.macs.empty());
}

// The first notification takes kOther away, so the second finds kConfigured at the front.
TEST_F(NotificationDispatchTest, AStaleReportNoLongerHidesALaterOne) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    scripted.macs.push_back(kConfigured);
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), kInvalidPasswordMessage);
}

TEST_F(NotificationDispatchTest, BeforeTheFirstConfigureNoReportMatches) {
    // All zeros and all ones too: no MAC stands for "none configured".
    scripted.macs = {MacAddress{}, MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kConfigured, kOther};
    // kConfigured is stale here like the rest, since SetLastConfiguredMac was not called. All four
    // are removed without a warning.
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    EXPECT_TRUE(scripted.macs.empty());
}

TEST_F(NotificationDispatchTest, ReconfiguredAlsoRemovesStaleReports) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther, kConfigured, kThird};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RECONFIGURED), std::nullopt);
    EXPECT_EQ(scripted.macs, std::deque<MacAddress>{kThird});
}

// The clean-up must stop at the first failed removal. A read always gives the front entry, so
// going on would read kOther again and again. kConfigured behind it is not reached, hence no
// warning.
TEST_F(NotificationDispatchTest, AnEngineThatCannotRemoveEndsTheCleanUp) {
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther, kConfigured};
    scripted.removeFails = true;
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"GetInvPswdMacId", "RemoveFirstInvPswdMacId"}));
}

// One bit is flipped at each end, 0x44 to 0x45 in the last byte and 0x00 to 0x80 in the first.
// Both reports count as stale and are removed.
TEST_F(NotificationDispatchTest, TheComparisonTakesAllSixBytes) {
    MacAddress lastByteDiffers = kConfigured;
    lastByteDiffers[5] ^= 0x01;
    MacAddress firstByteDiffers = kConfigured;
    firstByteDiffers[0] ^= 0x80;
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {lastByteDiffers, firstByteDiffers};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), std::nullopt);
    EXPECT_TRUE(scripted.macs.empty());
}

// Only the latest MAC is kept: kOther is removed as stale before kConfigured matches.
TEST_F(NotificationDispatchTest, ALaterConfigureReplacesTheModuleReportsAreComparedWith) {
    dispatch.SetLastConfiguredMac(kOther);
    dispatch.SetLastConfiguredMac(kConfigured);
    scripted.macs = {kOther, kConfigured};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), kInvalidPasswordMessage);
    EXPECT_TRUE(scripted.macs.empty());
}

// The rescan clears the list but not the remembered MAC, so a report that comes later still
// matches.
TEST_F(NotificationDispatchTest, TheRescanAfterReconfiguredKeepsTheConfiguredModule) {
    dispatch.SetLastConfiguredMac(kConfigured);
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RECONFIGURED), std::nullopt);
    scripted.macs = {kConfigured};
    EXPECT_EQ(Dispatch(VORN_NOTIFY_INVALID_PASSWORD), kInvalidPasswordMessage);
}

TEST_F(NotificationDispatchTest, OtherCodesAreIgnored) {
    // Both queues are filled, so that a code wrongly acted on would have something to take; the
    // trace must stay empty.
    scripted.responses = {RecordWithIp(1)};
    scripted.macs = {kConfigured};
    for (std::int32_t code : {0, 4, -1, 0x401}) {
        EXPECT_EQ(Dispatch(code), std::nullopt);
    }
    EXPECT_TRUE(scripted.calls.empty());
}

TEST_F(NotificationDispatchTest, StartScanEmptiesTheListBeforeScanning) {
    EXPECT_EQ(StartScan(entry, list), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"ClearModules", "SendModuleScan"}));
}

// Answers whose notifications the list forgot are taken out of the engine, the oldest ones, and no
// more: those that came after them have notifications of their own still to come.
TEST_F(NotificationDispatchTest, StartScanTakesOutTheAnswersOfTheScanBefore) {
    scripted.responses = {RecordWithIp(1), RecordWithIp(2), RecordWithIp(3)};
    list.waitingAnswers = 2;
    EXPECT_EQ(StartScan(entry, list), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"ClearModules", "GetResponse", "GetResponse", "SendModuleScan"}));
    ASSERT_EQ(scripted.responses.size(), 1u);
    EXPECT_EQ(scripted.responses.front().ip, 3u);
    // The two old answers are dropped, not shown in the list that was just cleared.
    EXPECT_TRUE(list.added.empty());
}

// Five answers are waited for but the engine holds one. The second read returns 0 and ends the
// loop, and the scan is still sent.
TEST_F(NotificationDispatchTest, StartScanStopsWhenTheEngineHasNoMoreAnswers) {
    scripted.responses = {RecordWithIp(1)};
    list.waitingAnswers = 5;
    EXPECT_EQ(StartScan(entry, list), std::nullopt);
    EXPECT_EQ(scripted.calls, (Calls{"ClearModules", "GetResponse", "GetResponse", "SendModuleScan"}));
}

// EADDRINUSE gets a text that names the port. The reconfigured code passes on the warning of the
// scan it starts. In both rounds ClearModules comes before the failed send, so the list is already
// empty when the warning appears.
TEST_F(NotificationDispatchTest, AScanNotSentIsAWarningThatSaysWhy) {
    scripted.scanFailure = EADDRINUSE;
    EXPECT_EQ(StartScan(entry, list),
              "The scan request could not be sent: Port 3250 is in use by another program");
    scripted.scanFailure = EACCES;
    EXPECT_EQ(Dispatch(VORN_NOTIFY_RECONFIGURED), "The scan request could not be sent: Permission denied");
    EXPECT_EQ(scripted.calls,
              (Calls{"ClearModules", "SendModuleScan", "GetInvPswdMacId", "ClearModules", "SendModuleScan"}));
}

} // namespace
