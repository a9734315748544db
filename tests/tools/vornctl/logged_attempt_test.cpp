// The change log as vornctl configure and apply write it: the outcome of each attempt, one line per
// module sent a request, and the lines a stop left unsent.
#include "tools/vornctl/configure_command.h"
#include "tools/vornctl/logged_attempt.h"

#include "core/changes/change_log_file.h"
#include "core/changes/change_log_read.h"
#include "tests/core/modules/scan_record.h"
#include "tests/tools/vornctl/apply_command_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vornctl {
namespace {

// The program, MAC, changes and outcome of each line of the log; the time is the clock's.
std::vector<std::string> Logged(const std::filesystem::path& file) {
    const ChangeLogRead read = ReadChangeLog(ReadChangeLogFile(file).text);
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value; a line
    // that cannot be parsed fails the test, but the others are still returned.
    EXPECT_TRUE(read.errors.empty());
    std::vector<std::string> lines;
    for (const LoggedChange& change : read.changes) {
        lines.push_back(change.program + " " + change.mac + " " + change.changes + " / " + change.outcome);
    }
    return lines;
}

// One row for LoggedOutcome; an empty logged value means that the attempt gets no line in the log.
struct OutcomeCase {
    const char* name;
    ModuleConfigured configured;
    ReadBackChoice readBack;
    std::optional<ConfigureOutcome> logged;
    friend void PrintTo(const OutcomeCase& row, std::ostream* out) { *out << row.name; }
};

class LoggedOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(LoggedOutcomeTest, NamesWhatTheRequestCameTo) {
    EXPECT_EQ(LoggedOutcome(GetParam().configured, GetParam().readBack), GetParam().logged);
}

// Builds the result of one configure attempt. Unless told otherwise, the request counts as sent.
ModuleConfigured Configured(ExitStatus status, bool sent = true,
                            std::vector<SettingDifference> differences = {}) {
    ModuleConfigured configured;
    configured.status = status;
    configured.sent = sent;
    // Derived so that rows cannot contradict themselves: EngineFailed with a request sent counts
    // as reconfigured, as when only the checking scan failed, while the same status with nothing
    // sent does not.
    configured.reconfigured = sent && status != ExitStatus::InvalidPassword && status != ExitStatus::NoAnswer;
    configured.differences = std::move(differences);
    return configured;
}

const SettingDifference kOtherIp{ConfigField::IpAddress, "10.0.0.77", "10.0.0.2"};
const SettingDifference kUnreportedDns{ConfigField::PrimaryDns, "10.0.0.53", "N/A",
                                       SettingDifference::Kind::NotReported};

// The status alone does not settle the outcome. Success is Confirmed or Unverified depending on
// whether a read-back was wanted, and NotConfirmed is Differs only if at least one difference is a
// value reported otherwise; with no differences, or only unreported ones, it is Unverified.
// EngineFailed is logged as Failed only when the request had gone out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggedOutcomeTest,
    testing::ValuesIn(std::vector<OutcomeCase>{
        {"Confirmed", Configured(ExitStatus::Success), ReadBackChoice::Confirm, ConfigureOutcome::Confirmed},
        {"ReconfiguredUnchecked", Configured(ExitStatus::Success), ReadBackChoice::Skip,
         ConfigureOutcome::Unverified},
        {"Differs", Configured(ExitStatus::NotConfirmed, true, {kOtherIp}), ReadBackChoice::Confirm,
         ConfigureOutcome::Differs},
        // One value reported otherwise outweighs one not reported.
        {"DiffersAndNotReported", Configured(ExitStatus::NotConfirmed, true, {kUnreportedDns, kOtherIp}),
         ReadBackChoice::Confirm, ConfigureOutcome::Differs},
        {"NotReported", Configured(ExitStatus::NotConfirmed, true, {kUnreportedDns}), ReadBackChoice::Confirm,
         ConfigureOutcome::Unverified},
        {"NoFreshAnswer", Configured(ExitStatus::NotConfirmed), ReadBackChoice::Confirm,
         ConfigureOutcome::Unverified},
        {"InvalidPassword", Configured(ExitStatus::InvalidPassword), ReadBackChoice::Confirm,
         ConfigureOutcome::InvalidPassword},
        {"NoAnswer", Configured(ExitStatus::NoAnswer), ReadBackChoice::Confirm, ConfigureOutcome::NoAnswer},
        {"CheckingScanNotSent", Configured(ExitStatus::EngineFailed), ReadBackChoice::Confirm,
         ConfigureOutcome::Failed},
        // Nothing went out: no line.
        {"RequestNotSent", Configured(ExitStatus::EngineFailed, false), ReadBackChoice::Confirm,
         std::nullopt},
        {"Refused", Configured(ExitStatus::UsageError, false), ReadBackChoice::Confirm, std::nullopt},
        {"TooLong", Configured(ExitStatus::TooLong, false), ReadBackChoice::Confirm, std::nullopt},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplyCommandTest, EachModuleSentAndEachLineAStopLeftUnsentIsLogged) {
    // Four kinds of line: module 1 changes its address, its empty host name meaning no change;
    // module 2 changes both; module 3 is given the address it already has; module 9 does not
    // answer the scan.
    Plan("mac,ip,hostname\n02-00-00-00-00-01,198.18.1.1,\n02-00-00-00-00-02,198.18.1.2,x_2\n"
         "02-00-00-00-00-03,198.18.0.3,\n02-00-00-00-00-09,198.18.1.9,\n");
    // The first batch answers the opening scan and the second the scan that checks module 1.
    // Module 2 needs none, because the stop comes before its request.
    Answers({{Module(1), Module(2), Module(3)}, {Moved(1, 1)}});
    StopSignal stop = StopSignal::None;
    // Returns None on the first call and Terminate on each later one, so module 1 is sent and the
    // run stops before module 2.
    const auto stopRequested = [&stop] { return std::exchange(stop, StopSignal::Terminate); };
    command.force = ForceChoice::Force; // the module not found is a problem of the plan
    EXPECT_EQ(Run(stopRequested), ExitStatus::StoppedByTerminate);
    // The unchanged module and the one not found were never tried.
    EXPECT_EQ(
        Logged(directory / "changes.csv"),
        (std::vector<std::string>{
            "vornctl 02-00-00-00-00-01 IP address: 198.18.0.1 -> 198.18.1.1 / confirmed",
            "vornctl 02-00-00-00-00-02 IP address: 198.18.0.2 -> 198.18.1.2; Host name: \"m_2\" -> \"x_2\" / "
            "not sent",
        }));
}

TEST_F(ApplyCommandTest, ALogThatCannotBeWrittenIsSaidOnceAndChangesNothingElse) {
    // A log with no path, only the reason for it, so each attempt to write fails.
    changeLog = ChangeLog({std::nullopt, "neither XDG_STATE_HOME nor HOME names an absolute folder"});
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n02-00-00-00-00-03,198.18.1.3\n");
    // One batch for the opening scan and one for the check after each of the two requests.
    Answers({{Module(1), Module(3)}, {Moved(1, 1)}, {Moved(3, 3)}});
    EXPECT_EQ(Run(), ExitStatus::Success);
    // Two modules are configured but the warning appears once, ahead of the progress lines, and
    // the exit status is still Success.
    EXPECT_EQ(err.str(),
              "vornctl: the change log could not be written: neither XDG_STATE_HOME nor HOME names an "
              "absolute folder\n1/2 02-00-00-00-00-01 confirmed\n2/2 02-00-00-00-00-03 confirmed\n");
    EXPECT_EQ(RequestedIps(), (std::vector<std::string>{"1/", "3/"}));
}

// The module that FullRecord describes; its present host name, node1, is the old value in the
// logged lines.
constexpr MacAddress kModuleMac{0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C};

// Runs the configure command for a single module against a fake engine, with a log in a temporary
// folder.
class ConfigureLogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.IsBound());
        command.kind = CommandKind::Configure;
        command.mac = kModuleMac;
        // With both waits at zero nothing can arrive later, so the scan answer and any reaction to
        // the request must be set up before Run is called.
        command.wait = milliseconds{0};
        command.confirmWait = milliseconds{0};
        // Without a read-back, a module that reports being reconfigured is logged as unverified
        // even though the command succeeds.
        command.readBack = ReadBackChoice::Skip;
        engine.fake.AnswerScan(FullRecord());
    }

    ExitStatus Run() {
        return RunConfigureCommand(engine.Engine(), command, passwords, station, changeLog, out, err);
    }

    BoundFakeEngine engine;
    VornctlCommand command;
    PasswordEntries passwords;
    platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
    // Must stay ahead of changeLog, whose initializer takes its path from here.
    TempDirectory folder;
    ChangeLog changeLog{{folder.Path() / "changes.csv", {}}};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ConfigureLogTest, ARequestSentIsOneLineAndItsNewPasswordOnlyAFact) {
    command.changes.hostName = "node2";
    passwords.current = "hush:1";
    passwords.next = "hush:2";
    // Makes the engine notify that the module was reconfigured as soon as the request is sent;
    // without it the run would end in NoAnswer.
    engine.fake.ReactToConfigures({}, {}, {VORN_NOTIFY_RECONFIGURED});
    EXPECT_EQ(Run(), ExitStatus::Success);
    EXPECT_EQ(
        Logged(folder.Path() / "changes.csv"),
        (std::vector<std::string>{
            "vornctl 00-30-11-AA-BB-0C Host name: \"node1\" -> \"node2\"; password changed / unverified"}));
    // Both passwords begin with this text, so a single search of the raw file shows that neither
    // was written.
    EXPECT_EQ(ReadChangeLogFile(folder.Path() / "changes.csv").text.find("hush"), std::string::npos);
}

TEST_F(ConfigureLogTest, AModuleThatSaysNothingIsLoggedSoAndARefusalNotAtAll) {
    command.changes.hostName = "node2";
    passwords.current = "hush:1";
    // No reaction was set up for the request, so it goes out and nothing comes back; the attempt
    // is still logged.
    EXPECT_EQ(Run(), ExitStatus::NoAnswer);
    // The first run used up the answer queued in SetUp, and the second needs one to find the
    // module again.
    engine.fake.AnswerScan(FullRecord());
    command.changes.hostName = "plc-01"; // the host-name rule refuses it before sending
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    // Still one line after two runs, since the second sent no request.
    EXPECT_EQ(Logged(folder.Path() / "changes.csv"),
              (std::vector<std::string>{
                  "vornctl 00-30-11-AA-BB-0C Host name: \"node1\" -> \"node2\" / no answer"}));
}

} // namespace
} // namespace vornctl
