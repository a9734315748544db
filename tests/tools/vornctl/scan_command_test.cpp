/*
 * Runs the scan command against a fake engine and checks its exit status, the list on out and the
 * messages on err. A test first queues the answers or a failure in the engine and adjusts the
 * command, then calls Run once. The command sends a scan, collects the answers that notifications
 * announce, drops repeats and records without a MAC, and prints the rest with warnings that depend
 * on the station's interfaces.
 */
#include "tools/vornctl/scan_command.h"

#include "tests/core/modules/scan_record.h"
#include "tests/tools/vornctl/bound_fake_engine.h"
#include "tests/tools/vornctl/send_reasons.h"
#include "tools/vornctl/notification_queue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vornctl {
namespace {

using std::chrono::milliseconds;

// A record with a MAC and an IP only, so the other columns read N/A. The last byte tells the
// modules apart: 3 gives 02-00-00-00-00-03.
VORN_ModuleScanResponseType Module(std::uint8_t last, std::uint32_t ip) {
    return RecordBuilder().Mac({0x02, 0, 0, 0, 0, last}).Ip(ip).Build();
}

class ScanCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.IsBound());
        // Every answer is queued before the command runs, so a wait of 0 still takes them all.
        command.kind = CommandKind::Scan;
        // The wait also appears in the message when nothing is found, here as "0 s".
        command.wait = milliseconds{0};
        command.format = OutputFormat::Csv;
    }

    ExitStatus Run() { return RunScanCommand(engine.Engine(), command, station, out, err); }

    void AnswerScan(const VORN_ModuleScanResponseType& record) const { engine.fake.AnswerScan(record); }

    BoundFakeEngine engine;
    VornctlCommand command;
    // A station on 198.18.0.1/15, where the modules of these tests are.
    platform::StationInterfacesReading station{
        std::vector<platform::StationInterface>{{Address(198, 18, 0, 1), Address(255, 254, 0, 0)}}, {}};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScanCommandTest, PrintsEveryModuleOnceInAddressOrder) {
    AnswerScan(Module(1, Address(198, 18, 0, 10)));
    AnswerScan(Module(2, Address(198, 18, 0, 9)));
    AnswerScan(Module(1, Address(198, 18, 0, 10))); // the same answer again: one module heard twice
    AnswerScan(Module(3, Address(10, 0, 0, 2)));
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(),
              "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"
              "10.0.0.2,N/A,N/A,N/A,N/A,N/A,02-00-00-00-00-03,N/A,N/A,N/A,N/A,N/A,outside-station-subnets\n"
              "198.18.0.9,N/A,N/A,N/A,N/A,N/A,02-00-00-00-00-02,N/A,N/A,N/A,N/A,N/A,\n"
              "198.18.0.10,N/A,N/A,N/A,N/A,N/A,02-00-00-00-00-01,N/A,N/A,N/A,N/A,N/A,\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(engine.fake.Calls().front(), "VORN_SendModuleScan");
}

TEST_F(ScanCommandTest, AnAnswerWithoutAMacIsNoModule) {
    // What the engine makes of a configure request that another station broadcast.
    AnswerScan(RecordBuilder().Ip(Address(198, 18, 0, 7)).Dhcp(0).Build());
    command.format = OutputFormat::Json;
    EXPECT_EQ(Run(), ExitStatus::NothingFound);
    // The output is still a complete JSON document when nothing was found; the message goes to
    // err, where it does not mix with the list.
    EXPECT_EQ(out.str(), "[]\n");
    EXPECT_EQ(err.str(), "vornctl: no module answered within 0 s\n");
}

TEST_F(ScanCommandTest, NoAnswerIsNoModule) {
    // One millisecond, to show that the message gives fractions of a second: 0.001 s, not 0 s.
    command.wait = milliseconds{1};
    command.format = OutputFormat::Table;
    EXPECT_EQ(Run(), ExitStatus::NothingFound);
    // An empty table keeps its headings, each column only as wide as its own heading.
    EXPECT_EQ(out.str(),
              "IP  SN  GW  DHCP  Version  Type  MAC  Hostname  Password  Protocol  DNS1  DNS2  Warnings\n");
    EXPECT_EQ(err.str(), "vornctl: no module answered within 0.001 s\n");
}

TEST_F(ScanCommandTest, ReportsAboutConfigureRequestsArePassedOver) {
    // This MAC belongs to a configure request, not to the scan. It has to be still pending at the
    // end, since taking it here would lose the report.
    engine.fake.QueueInvalidPasswordMac({0x02, 0, 0, 0, 0, 1});
    NotificationQueue::Notify(VORN_NOTIFY_INVALID_PASSWORD);
    // This code must not start another scan: VORN_SendModuleScan is expected once in the calls
    // below.
    NotificationQueue::Notify(VORN_NOTIFY_RECONFIGURED);
    AnswerScan(Module(1, Address(198, 18, 0, 1)));
    EXPECT_EQ(Run(), ExitStatus::Success);
    // No second scan after the reconfigured report, and the report stays queued for whom it concerns.
    EXPECT_EQ(engine.fake.Calls(),
              (std::vector<std::string>{"VORN_SendModuleScan", "VORN_GetResponse", "VORN_GetResponse"}));
    // A count of 0 would mean that the scan had taken the invalid-password report.
    EXPECT_EQ(engine.fake.PendingMacs(), 1u);
}

TEST_F(ScanCommandTest, ANotificationWithNothingQueuedAddsNothing) {
    // Announces an answer when none is there, so the command has to cope with a code that brings
    // no record.
    NotificationQueue::Notify(VORN_NOTIFY_RESPONSE);
    AnswerScan(Module(1, Address(198, 18, 0, 1)));
    EXPECT_EQ(Run(), ExitStatus::Success);
    const std::string text = out.str();
    // Two line feeds: the headings and the one module.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

// A reason for which the engine does not send the scan, and the whole text expected on err for it.
struct NotSentCase {
    const char* name;
    int reason;
    std::string err;
};

class ScanNotSentTest : public ScanCommandTest, public testing::WithParamInterface<NotSentCase> {};

TEST_P(ScanNotSentTest, IsAnEngineFailureThatSaysWhy) {
    engine.fake.FailScans(GetParam().reason);
    // An answer is waiting although the scan fails. The empty out below shows that the command
    // gives up without printing it, or even the headings.
    AnswerScan(Module(1, Address(198, 18, 0, 1)));
    EXPECT_EQ(Run(), ExitStatus::EngineFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), GetParam().err);
}

// A taken port is put into words of the program's own, with the port's number; a missing route is
// reported in the words of the system, which differ by platform and so come from the helper.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ScanNotSentTest,
    testing::Values(NotSentCase{"PortTaken", test::PortTakenReason(),
                                "vornctl: the scan request could not be sent: Port 3250 is in use by another "
                                "program\n"},
                    NotSentCase{"NoRoute", test::NoRouteReason().number,
                                "vornctl: the scan request could not be sent: " +
                                    test::NoRouteReason().words + "\n"}),
    [](const testing::TestParamInfo<NotSentCase>& info) { return std::string(info.param.name); });

struct FailOnWarningsCase {
    const char* name;
    bool failOnWarnings;
    std::uint32_t secondIp;
    ExitStatus status;
    std::string err;
};

class ScanFailOnWarningsTest : public ScanCommandTest,
                               public testing::WithParamInterface<FailOnWarningsCase> {};

TEST_P(ScanFailOnWarningsTest, FailsOnlyWhenAskedAndAModuleHasAWarning) {
    command.failOnWarnings = GetParam().failOnWarnings;
    AnswerScan(Module(1, Address(198, 18, 0, 10)));
    AnswerScan(Module(2, GetParam().secondIp));
    EXPECT_EQ(Run(), GetParam().status);
    EXPECT_EQ(err.str(), GetParam().err);
    // The list is printed either way.
    const std::string text = out.str();
    // Three line feeds: the headings and both modules, also when the status is WarningsFound.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanFailOnWarningsTest,
                         testing::ValuesIn(std::vector<FailOnWarningsCase>{
                             {"CleanField", true, Address(198, 18, 0, 11), ExitStatus::Success, ""},
                             {"DuplicateAddress", true, Address(198, 18, 0, 10), ExitStatus::WarningsFound,
                              "vornctl: warnings on 2 of 2 modules\n"},
                             {"OneWarned", true, Address(198, 18, 0, 1), ExitStatus::WarningsFound,
                              "vornctl: warnings on 1 of 2 modules\n"},
                             {"WarningsWithoutTheOption", false, Address(198, 18, 0, 10), ExitStatus::Success,
                              ""},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScanCommandTest, UnreadableInterfacesAreSaidAndTheirWarningsLeftOut) {
    // No interfaces, with the reason in words, in place of a list that was read.
    station = {std::nullopt, "Too many open files"};
    command.failOnWarnings = true;
    // With the station of the fixture this address would bring outside-station-subnets and, with
    // failOnWarnings set, the status WarningsFound.
    AnswerScan(Module(1, Address(10, 0, 0, 2)));
    // A check that could not be made is no warning: the command succeeds, leaves the column empty
    // and says on err which checks were left out.
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(out.str(), "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"
                         "10.0.0.2,N/A,N/A,N/A,N/A,N/A,02-00-00-00-00-01,N/A,N/A,N/A,N/A,N/A,\n");
    EXPECT_EQ(err.str(),
              "vornctl: this computer's network interfaces could not be read (Too many open files): "
              "no module is checked for station-address and outside-station-subnets\n");
}

} // namespace
} // namespace vornctl
