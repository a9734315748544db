#include "configure_command.h"

#include "engine_double.h"
#include "module_scan.h"
#include "notification_queue.h"
#include "scan_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vornctl {
namespace {

using std::chrono::milliseconds;

constexpr MacAddress kModuleMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};
constexpr MacAddress kOtherMac{0x02, 0, 0, 0, 0, 0x99};

class ConfigureCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngineDouble();
        command.kind = CommandKind::Configure;
        command.mac = kModuleMac;
        // Every notification is queued before it is waited for, so a wait of 0 still sees it.
        command.wait = milliseconds{0};
        command.confirmWait = milliseconds{0};
        command.changes.ip = Address(192, 168, 0, 20);
    }

    // The module's answer to the scan after "Reconfigured"; the first scan is answered by AnswerScan.
    static void AnswerReadBack(const VORN_ModuleScanResponseType& after) {
        EngineDouble().answersToScans = {{}, {after}};
    }

    // FullRecord as it is once it took the request of SetUp.
    static VORN_ModuleScanResponseType Moved() {
        VORN_ModuleScanResponseType record = FullRecord();
        record.ip = Address(192, 168, 0, 20);
        return record;
    }

    ExitStatus Run() { return RunConfigureCommand(EngineDoubleEntryPoints(), command, passwords, out, err); }

    // The calls after the scan, which a wait of 0 ends at once.
    std::vector<std::string> CallsAfterScan() const {
        const std::vector<std::string>& calls = EngineDouble().calls;
        return {calls.begin() + std::min<std::ptrdiff_t>(1, std::ssize(calls)), calls.end()};
    }

    VornctlCommand command;
    PasswordEntries passwords;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ConfigureCommandTest, ReconfiguredAndConfirmedIsSuccess) {
    AnswerScan(FullRecord());
    AnswerReadBack(Moved());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "Reconfigured\n00-30-11-AA-BB-0C: new settings confirmed\n");
    EXPECT_EQ(err.str(), "");
    // Each notification of an answer takes every answer the engine holds; before the request is sent,
    // what is left is dropped.
    EXPECT_EQ(CallsAfterScan(),
              (std::vector<std::string>{"GetResponse", "GetResponse", "GetResponse", "SendConfigure",
                                        "SendModuleScan", "GetResponse", "GetResponse"}));
    ASSERT_EQ(EngineDouble().requests.size(), 1u);
    const VORN_ConfigureRequestType& request = EngineDouble().requests[0];
    EXPECT_TRUE(std::equal(kModuleMac.begin(), kModuleMac.end(), request.mac));
    EXPECT_EQ(request.ip, Address(192, 168, 0, 20));
    EXPECT_EQ(request.subnetMask, Address(255, 255, 255, 0));
    EXPECT_STREQ(request.hostName, "node1");
}

TEST_F(ConfigureCommandTest, TheModuleIsFoundAmongOthersAndTheScanEndsThen) {
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    AnswerScan(FullRecord());
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 2}).Build());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    command.wait = std::chrono::minutes(1);
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    // The minute was not waited for: the first notification took the three answers the engine held.
    EXPECT_EQ(EngineDouble().calls,
              (std::vector<std::string>{"SendModuleScan", "GetResponse", "GetResponse", "GetResponse",
                                        "GetResponse", "GetResponse", "SendConfigure"}));
}

TEST_F(ConfigureCommandTest, TheEnginesEchoOfTheRequestIsNoAnswer) {
    AnswerScan(FullRecord());
    // The request comes back as an answer without a MAC, then the module's notice.
    EngineDouble().responsesOnConfigure = {RecordBuilder().Ip(Address(192, 168, 0, 20)).Build()};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RESPONSE, VORN_NOTIFY_RECONFIGURED};
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(CallsAfterScan(), (std::vector<std::string>{"GetResponse", "GetResponse", "GetResponse",
                                                          "SendConfigure", "GetResponse", "GetResponse"}));
}

TEST_F(ConfigureCommandTest, InvalidPasswordOfTheModule) {
    AnswerScan(FullRecord());
    EngineDouble().macsOnConfigure = {
        {kModuleMac[0], kModuleMac[1], kModuleMac[2], kModuleMac[3], kModuleMac[4], kModuleMac[5]}};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_INVALID_PASSWORD};
    EXPECT_EQ(Run(), ExitStatus::InvalidPassword);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "vornctl: Invalid password\n");
    EXPECT_TRUE(EngineDouble().macs.empty());
}

TEST_F(ConfigureCommandTest, AStaleReportAboutAnotherModuleIsNotOurs) {
    AnswerScan(FullRecord());
    EngineDouble().macsOnConfigure = {kOtherMac};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_INVALID_PASSWORD, VORN_NOTIFY_RECONFIGURED};
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ConfigureCommandTest, OnlyAReportAboutAnotherModuleIsNoAnswer) {
    AnswerScan(FullRecord());
    EngineDouble().macsOnConfigure = {kOtherMac};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_INVALID_PASSWORD};
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(err.str(), "vornctl: no answer from 00-30-11-AA-BB-0C within 0 s\n");
}

TEST_F(ConfigureCommandTest, NotificationsFromBeforeTheRequestAreNoAnswer) {
    AnswerScan(FullRecord());
    NotificationQueue::Notify(VORN_NOTIFY_RECONFIGURED);
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ConfigureCommandTest, SilenceIsNoAnswer) {
    AnswerScan(FullRecord());
    command.wait = milliseconds{1};
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    EXPECT_EQ(err.str(), "vornctl: no answer from 00-30-11-AA-BB-0C within 0.001 s\n");
}

TEST_F(ConfigureCommandTest, AModuleThatDidNotAnswerIsNotFound) {
    AnswerScan(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    EXPECT_EQ(Run(), ExitStatus::NotFound);
    EXPECT_EQ(err.str(), "vornctl: no module with the MAC 00-30-11-AA-BB-0C answered within 0 s\n");
    EXPECT_TRUE(EngineDouble().requests.empty());
}

TEST_F(ConfigureCommandTest, AnAnswerWithTheMacBytesButNoMacIsNotTheModule) {
    AnswerScan(RecordBuilder().MacBytesOnly(kModuleMac).Ip(Address(192, 168, 0, 10)).Build());
    EXPECT_EQ(Run(), ExitStatus::NotFound);
}

struct RefusedHostNameCase {
    const char* name;
    std::optional<std::string> given;
    std::string reported;
};

class RefusedHostNameTest : public ConfigureCommandTest,
                            public testing::WithParamInterface<RefusedHostNameCase> {};

TEST_P(RefusedHostNameTest, IsAUsageErrorAndNothingIsSent) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, GetParam().reported);
    AnswerScan(record);
    command.changes.hostName = GetParam().given;
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(err.str(), "vornctl: Illegal hostname! Configuration was NOT downloaded!\n");
    EXPECT_TRUE(EngineDouble().requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedHostNameTest,
                         testing::ValuesIn(std::vector<RefusedHostNameCase>{
                             {"Given", "plc-01", "node1"},
                             {"GivenWithABlank", "plc 01", "node1"},
                             {"Kept", std::nullopt, "vs-018fed"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigureCommandTest, ARequestTheEngineCannotSendIsTooLong) {
    AnswerScan(FullRecord());
    EngineDouble().configureResult = 0;
    command.changes.hostName = std::string(100, 'h');
    EXPECT_EQ(Run(), ExitStatus::TooLong);
    EXPECT_EQ(err.str(), "vornctl: Configuration is too long! Configuration was NOT downloaded!\n");
}

TEST_F(ConfigureCommandTest, AScanThatCannotBeSentIsAnEngineFailure) {
    EngineDouble().scanResult = 0;
    EXPECT_EQ(Run(), ExitStatus::EngineFailed);
    EXPECT_TRUE(EngineDouble().requests.empty());
}

TEST_F(ConfigureCommandTest, ThePasswordGoesOnlyIntoTheRequest) {
    AnswerScan(FullRecord());
    AnswerReadBack(Moved());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    passwords.current = "hunter2";
    EXPECT_EQ(Run(), ExitStatus::Success);
    ASSERT_EQ(EngineDouble().requests.size(), 1u);
    EXPECT_STREQ(EngineDouble().requests[0].password, "hunter2");
    EXPECT_EQ(out.str().find("hunter2"), std::string::npos);
    EXPECT_EQ(err.str().find("hunter2"), std::string::npos);
}

TEST_F(ConfigureCommandTest, AModuleThatKeptItsAddressIsNotConfirmed) {
    VORN_ModuleScanResponseType before = FullRecord();
    before.dhcp = 0;
    AnswerScan(before);
    VORN_ModuleScanResponseType after = before;
    SetHostName(after, "kept\x1b");
    AnswerReadBack(after);
    command.changes.hostName = "renamed";
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(), "vornctl: IP address: sent 192.168.0.20, module reports 192.168.0.10\n"
                         "vornctl: Hostname: sent \"renamed\", module reports \"kept\\x1B\"\n");
}

TEST_F(ConfigureCommandTest, AModuleThatDoesNotAnswerAgainIsNotConfirmed) {
    AnswerScan(FullRecord());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(),
              "vornctl: 00-30-11-AA-BB-0C said \"Reconfigured\" but did not answer a scan within 0 s "
              "afterwards: the new settings are not confirmed\n");
}

TEST_F(ConfigureCommandTest, OtherModulesAnsweringTheReadBackAreNotTheModule) {
    AnswerScan(FullRecord());
    EngineDouble().answersToScans = {{}, {RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build(), Moved()}};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    EXPECT_EQ(Run(), ExitStatus::Success);
}

TEST_F(ConfigureCommandTest, TheScanIsSentAgainUntilARestartingModuleAnswers) {
    AnswerScan(FullRecord());
    EngineDouble().answersToScans = {{}, {}, {Moved()}};
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    command.confirmWait = std::chrono::minutes(1);
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(std::ranges::count(CallsAfterScan(), "SendModuleScan"), 2);
}

TEST_F(ConfigureCommandTest, NoConfirmSendsNoScanAfterReconfigured) {
    AnswerScan(FullRecord());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    command.readBack = ReadBackChoice::Skip;
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(std::ranges::count(CallsAfterScan(), "SendModuleScan"), 0);
}

TEST_F(ConfigureCommandTest, AReadBackScanThatCannotBeSentIsAnEngineFailure) {
    AnswerScan(FullRecord());
    EngineDouble().codesOnConfigure = {VORN_NOTIFY_RECONFIGURED};
    // The engine loses its socket after the first scan.
    EngineDouble().scansSent = 1;
    EXPECT_EQ(Run(), ExitStatus::EngineFailed);
    EXPECT_EQ(out.str(), "Reconfigured\n");
    EXPECT_EQ(err.str(), std::string("vornctl: ") + kScanNotSentMessage + "\n");
}

} // namespace
} // namespace vornctl
