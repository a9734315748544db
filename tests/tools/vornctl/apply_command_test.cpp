/*
 * Runs the apply command from plan file to exit status against the fake engine. The command scans
 * once, checks the plan against the answers, then takes the plan's lines in turn: it sends a
 * configure request where something changes and scans again to confirm it. Queued answers must
 * therefore stand in the order of the lines that get a request. The tests compare the printed
 * result, the messages on err and the requests sent, for dry runs, refused and forced plans,
 * stops, passwords and failures of the engine.
 */
#include "platform/quoted_argument.h"
#include "tests/tools/vornctl/apply_command_fixture.h"
#include "tests/tools/vornctl/send_reasons.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vornctl {
namespace {

using test::PortTakenReason;

TEST_F(ApplyCommandTest, DryRunPrintsTheChangesAndSendsNothing) {
    Plan("mac,ip,hostname\n02-00-00-00-00-01,198.18.1.1,n_1\n02-00-00-00-00-02,,m_2\n");
    Answers({{Module(1), Module(2), Module(3)}});
    command.dryRun = DryRunChoice::DryRun;
    EXPECT_EQ(Run(), ExitStatus::Success);
    // The request carries the mask, gateway and DHCP setting as the module reported them, beside
    // the two values that change.
    EXPECT_EQ(out.str(), "02-00-00-00-00-01 (line 2): 2 changes\n"
                         "  IP address: 198.18.0.1 -> 198.18.1.1\n"
                         "  Host name: \"m_1\" -> \"n_1\"\n"
                         "  request: Configure: 02-00-00-00-00-01;IP = 198.18.1.1;SN = 255.254.0.0;"
                         "GW = 198.19.255.254;DHCP = OFF;HN = n_1;\n"
                         "02-00-00-00-00-02 (line 3): unchanged\n"
                         "No problems found.\n");
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
    // One scan to learn the present settings and no read-back, as nothing was sent.
    EXPECT_EQ(std::ranges::count(engine.fake.Calls(), "VORN_SendModuleScan"), 1);
}

TEST_F(ApplyCommandTest, DryRunListsEveryProblemWithStatusTwo) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.0.3\n02-00-00-00-00-09,198.18.1.9\n");
    Answers({{Module(1), Module(2), Module(3)}});
    command.dryRun = DryRunChoice::DryRun;
    // A dry run sends nothing either way, but its status still tells whether the plan could be
    // applied.
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(out.str(),
              "02-00-00-00-00-01 (line 2): 1 change\n"
              "  IP address: 198.18.0.1 -> 198.18.0.3\n"
              "  request: Configure: 02-00-00-00-00-01;IP = 198.18.0.3;SN = 255.254.0.0;GW = 198.19.255.254;"
              "DHCP = OFF;HN = m_1;\n"
              "02-00-00-00-00-09 (line 3): not found\n"
              "Problems (2):\n"
              "  line 2, 02-00-00-00-00-01: the planned IP address 198.18.0.3 is that of "
              "02-00-00-00-00-03, which the plan leaves as it is\n"
              "  line 3, 02-00-00-00-00-09: no module with this MAC answered the scan within 0 s\n");
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

TEST_F(ApplyCommandTest, APlanWithAProblemIsRefusedAndNothingIsSent) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.7\n02-00-00-00-00-02,198.18.1.7\n");
    Answers({{Module(1), Module(2)}});
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    // Without --dry-run the problems go to err, and out stays empty for whoever reads the results
    // from there.
    EXPECT_EQ(out.str(), "");
    // The clash of two lines counts as one problem, told at the first line and naming the second.
    EXPECT_EQ(err.str(),
              "vornctl: line 2, 02-00-00-00-00-01: it and 02-00-00-00-00-02 (line 3) would both have "
              "the IP address 198.18.1.7\n"
              "vornctl: the plan has 1 problem; nothing was sent (--dry-run shows them, --force sends "
              "all the same)\n");
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
}

TEST_F(ApplyCommandTest, EveryModuleConfiguredAndConfirmedInTurnTheOthersLeftAlone) {
    Plan(
        "mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.0.2\n02-00-00-00-00-03,198.18.1.3\n");
    // Three lines but two read-backs: module 2 already has its address, gets no request and so
    // needs no confirming scan.
    Answers({{Module(1), Module(2), Module(3)}, {Moved(1, 1)}, {Moved(3, 3)}});
    EXPECT_EQ(Run(), ExitStatus::Success) << err.str();
    EXPECT_EQ(out.str(), "MAC                Line  Result     Detail\n"
                         "02-00-00-00-00-01  2     confirmed  IP address: 198.18.0.1 -> 198.18.1.1\n"
                         "02-00-00-00-00-02  3     unchanged\n"
                         "02-00-00-00-00-03  4     confirmed  IP address: 198.18.0.3 -> 198.18.1.3\n");
    // Nothing follows the slash because neither module is protected.
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/", "3/"}));
}

TEST_F(ApplyCommandTest, AModuleThatKeepsItsAddressFailsTheRunWithStatusNine) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n");
    command.format = OutputFormat::Csv;
    Answers({{Module(1), Module(2)}, {Module(1)}, {Moved(2, 2)}});
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    // The first detail contains a comma and is therefore quoted; the second has none and is not.
    EXPECT_EQ(out.str(),
              "MAC,Line,Result,Detail\n"
              "02-00-00-00-00-01,2,failed,\"IP address: sent 198.18.1.1, module reports 198.18.0.1\"\n"
              "02-00-00-00-00-02,3,confirmed,IP address: 198.18.0.2 -> 198.18.1.2\n");
}

TEST_F(ApplyCommandTest, AnOldAnswerStillArrivingIsNotTakenForTheNextModulesFreshOne) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n");
    // The read-back of the first module is answered by the whole field, the second module's old
    // settings among them, after the first module's answer has confirmed it.
    Answers({{Module(1), Module(2)}, {Moved(1, 1), Module(2)}, {Moved(2, 2)}});
    EXPECT_EQ(Run(), ExitStatus::Success) << out.str();
}

TEST_F(ApplyCommandTest, ForcedThePossibleIsSentAndTheRestFails) {
    Plan(
        "mac,ip\n02-00-00-00-00-09,198.18.1.9\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-01,198.18.1.5\n");
    command.force = ForceChoice::Force;
    command.format = OutputFormat::Json;
    Answers({{Module(1)}, {Moved(1, 1)}});
    // Lines that could not be sent keep the forced run from being a success, although what was
    // sent is confirmed.
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    EXPECT_EQ(out.str(),
              "[\n"
              "  {\"mac\": \"02-00-00-00-00-09\", \"line\": 2, \"result\": \"not sent\", \"detail\": \"no "
              "module with this MAC answered the scan within 0 s\", \"fields\": []},\n"
              "  {\"mac\": \"02-00-00-00-00-01\", \"line\": 3, \"result\": \"confirmed\", \"detail\": \"IP "
              "address: 198.18.0.1 -> 198.18.1.1\", \"fields\": []},\n"
              "  {\"mac\": \"02-00-00-00-00-01\", \"line\": 4, \"result\": \"not sent\", \"detail\": \"the "
              "module is planned on an earlier line\", \"fields\": []}\n"
              "]\n");
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/"}));
}

TEST_F(ApplyCommandTest, ForcedAQuestionedValueIsSentAndARefusedOneIsNot) {
    Plan("mac,mask,hostname\n02-00-00-00-00-01,,p;1\n02-00-00-00-00-02,255.0.255.0,\n");
    command.force = ForceChoice::Force;
    VORN_ModuleScanResponseType remasked = Module(2);
    remasked.subnetMask = Address(255, 0, 255, 0);
    // The single read-back belongs to module 2, as module 1 gets no request.
    Answers({{Module(1), Module(2)}, {remasked}});
    EXPECT_EQ(Run(), ExitStatus::NotConfirmed);
    EXPECT_EQ(out.str(), "MAC                Line  Result     Detail\n"
                         "02-00-00-00-00-01  2     not sent   Host name: \";\" is not allowed\n"
                         "02-00-00-00-00-02  3     confirmed  Subnet mask: 255.254.0.0 -> 255.0.255.0\n");
    const std::vector<VORN_ConfigureRequestType> requests = engine.fake.ConfigureRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].subnetMask, Address(255, 0, 255, 0));
}

struct StopCase {
    const char* name;
    StopSignal signal;
    ExitStatus status;
    // The whole table row expected for the second module, the first one the stop keeps from being
    // sent.
    const char* line;
    friend void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }
};

class ApplyStopTest : public ApplyCommandTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ApplyStopTest, EndsTheWorkAfterTheModuleUnderWayWithTheStopsStatus) {
    Plan(
        "mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n02-00-00-00-00-03,198.18.0.3\n");
    // One read-back suffices: module 1 is finished and confirmed, module 2 is no longer started.
    Answers({{Module(1), Module(2), Module(3)}, {Moved(1, 1)}});
    // The exchange below returns the old value, so the first call gives None and later calls give
    // the signal. The first module is thus begun before the stop is seen.
    StopSignal stop = StopSignal::None;
    engine.fake.ReactToConfigures({}, {}, {VORN_NOTIFY_RECONFIGURED});
    // The signal comes while the first module is configured.
    const auto stopRequested = [&stop] { return std::exchange(stop, GetParam().signal); };
    EXPECT_EQ(Run(stopRequested), GetParam().status);
    // Module 3 is reported as unchanged and not as stopped, because it needed no request in the
    // first place.
    EXPECT_EQ(out.str(),
              std::string("MAC                Line  Result     Detail\n"
                          "02-00-00-00-00-01  2     confirmed  IP address: 198.18.0.1 -> 198.18.1.1\n") +
                  GetParam().line + "02-00-00-00-00-03  4     unchanged\n");
    // The progress lines count all three plan lines, including those for which nothing is sent.
    EXPECT_EQ(err.str(), "1/3 02-00-00-00-00-01 confirmed\n2/3 02-00-00-00-00-02 not sent\n"
                         "3/3 02-00-00-00-00-03 unchanged\n");
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/"}));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ApplyStopTest,
    testing::Values(StopCase{"CtrlC", StopSignal::Interrupt, ExitStatus::StoppedByInterrupt,
                             "02-00-00-00-00-02  3     not sent   stopped by Ctrl-C\n"},
                    StopCase{"Sigterm", StopSignal::Terminate, ExitStatus::StoppedByTerminate,
                             "02-00-00-00-00-02  3     not sent   stopped by SIGTERM\n"},
                    StopCase{"Sighup", StopSignal::HangUp, ExitStatus::StoppedByHangUp,
                             "02-00-00-00-00-02  3     not sent   stopped by SIGHUP\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplyCommandTest, EachProtectedModuleGetsItsPasswordFromTheFile) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n");
    command.passwordsFile = (directory / "passwords").string();
    // In the reverse order of the plan, so passwords matched by position instead of MAC would be
    // swapped.
    std::ofstream(command.passwordsFile) << "02-00-00-00-00-02 two_2\n02-00-00-00-00-01 one_1\n";
    // Mode 0600, whatever the umask gave the new file, so the result does not depend on the
    // machine's settings.
    std::filesystem::permissions(command.passwordsFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Answers({{Module(1, true), Module(2, true)}, {Moved(1, 1)}, {Moved(2, 2)}});
    EXPECT_EQ(Run(), ExitStatus::Success) << err.str();
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/one_1", "2/two_2"}));
    // The password goes into the request but must not show in the result; err is compared in full
    // below.
    EXPECT_EQ(out.str().find("one_1"), std::string::npos);
    EXPECT_EQ(err.str(), "1/2 02-00-00-00-00-01 confirmed\n2/2 02-00-00-00-00-02 confirmed\n");
}

TEST_F(ApplyCommandTest, OnePasswordFromStandardInputForEveryProtectedModule) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n");
    // Says that the one line on standard input is the current password.
    command.passwordLines = {PasswordLine::Current};
    Answers({{Module(1, true), Module(2)}, {Moved(1, 1)}, {Moved(2, 2)}});
    // The line end is not part of the password, which arrives as "same_1".
    EXPECT_EQ(Run({}, "same_1\n"), ExitStatus::Success) << err.str();
    // The dialog sends a password only where the module reports its protection on.
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/same_1", "2/"}));
}

TEST_F(ApplyCommandTest, APlanThatCannotBeReadStopsBeforeTheEngine) {
    // An address of three numbers fails while the plan is read, before there are modules to
    // compare it with.
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1\n");
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(err.str(),
              "vornctl: " + QuotedArgument(command.planFile) +
                  ": line 2: ip: '198.18.1' is not four decimal numbers from 0 to 255 joined by \".\"\n");
    command.planFile = (directory / "none.csv").string();
    // Clears the first run's message; otherwise the exact comparison below would see both.
    err.str("");
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    EXPECT_EQ(err.str(), "vornctl: the plan " + QuotedArgument(command.planFile) + " cannot be read\n");
    // Covers both runs: neither the bad address nor the absent file led to a call, not even a
    // scan.
    EXPECT_TRUE(engine.fake.Calls().empty());
}

TEST_F(ApplyCommandTest, AScanThatCannotBeSentIsAnEngineFailure) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n");
    // The first scan itself fails, so there are no settings to compare the plan with, and no
    // result table is printed.
    engine.fake.FailScans(PortTakenReason());
    EXPECT_EQ(Run(), ExitStatus::EngineFailed);
    EXPECT_TRUE(engine.fake.ConfigureRequests().empty());
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "vornctl: the scan request could not be sent: Port 3250 is in use by another program\n");
}

TEST_F(ApplyCommandTest, RequestsThatCannotBeSentFailTheirLinesAndAreAnEngineFailure) {
    Plan(
        "mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-02,198.18.1.2\n02-00-00-00-00-03,198.18.0.3\n");
    // No read-back is queued: a request that could not be sent leaves nothing to confirm.
    Answers({{Module(1), Module(2), Module(3)}});
    engine.fake.FailConfigures(PortTakenReason());
    // A failed send ranks as an engine failure, unlike a module that keeps its old settings, which
    // gives NotConfirmed.
    EXPECT_EQ(Run(), ExitStatus::EngineFailed);
    EXPECT_EQ(out.str(), "MAC                Line  Result     Detail\n"
                         "02-00-00-00-00-01  2     not sent   the configure request could not be sent: Port "
                         "3250 is in use by another program\n"
                         "02-00-00-00-00-02  3     not sent   the configure request could not be sent: Port "
                         "3250 is in use by another program\n"
                         "02-00-00-00-00-03  4     unchanged\n");
    // The fake records a request even when it fails it, so this shows that module 2 was still
    // tried after the failure at module 1, and that the unchanged module 3 was not.
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/", "2/"}));
}

} // namespace
} // namespace vornctl
