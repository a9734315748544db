// vornctl apply in the station of a lab against a field of 200 modules played by vorn-sim: a plan of
// 50 of them tried, applied and confirmed, then applied again with nothing left to change; a plan that
// would give two modules one address, and a passwords file that others may read, both refused before
// anything is sent; the checks before sending among a plan's problems, and forced past them; and Ctrl-C,
// SIGTERM and SIGHUP in the middle of a plan for modules that restart after each change.
#include "tests/lab/vornctl_lab_fixture.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace lab {
namespace {

// The number is also used as the last octet of an address, so it must stay below 256.
constexpr int kFieldModules = 200;
// Ten of these, 5, 10 and so on up to 50, are password protected.
constexpr int kPlannedModules = 50;

// Splits the index over the last two octets in upper-case hex: 50 gives 02-00-00-00-00-32, and 300
// would give 02-00-00-00-01-2C. From 0 to 65535 the text fills the buffer exactly, 17 characters
// and the zero; a larger index would be cut short.
std::string MacOf(int index) {
    char text[sizeof "02-00-00-00-00-00"];
    std::snprintf(text, sizeof text, "02-00-00-00-%02X-%02X", index >> 8, index & 0xFF);
    return text;
}

// Module i (1 to 200) at 198.18.2.i, DHCP off, named m_i; every fifth one password protected.
std::string FieldText() {
    std::string field;
    for (int i = 1; i <= kFieldModules; ++i) {
        // No separator stands between modules: the next "module" line starts a new one. The
        // password line comes last and is simply absent for modules without protection.
        field += "module\nmac = " + MacOf(i) + "\nip = 198.18.2." + std::to_string(i) +
                 "\nsn = 255.254.0.0\ngw = 198.19.255.254\nfb type = CANopen\nmodule version = 1.00.0\n"
                 "protocol version = 1.10\ndhcp = off\nhn = m_" +
                 std::to_string(i) + "\n" + (i % 5 == 0 ? "password = pw_" + std::to_string(i) + "\n" : "");
    }
    return field;
}

// Counts occurrences of part, which equals the number of lines only when part occurs at most once
// in each. The search resumes one character further on, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Lines(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Plays the field of 200 modules anew for each test, so changes made by one test do not reach the
// next.
class VornctlApplyLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        PlayField(FieldText());
    }

    // The configure requests vorn-sim received.
    std::size_t ReceivedRequests() const {
        // Counts requests as received, whatever became of them, so a refused one would show as
        // well. The log is read again at each call and the count runs on through a test: 50 after
        // an apply, and still 50 after a repeat that sends nothing.
        const std::vector<std::string> log = SimLog();
        return static_cast<std::size_t>(std::ranges::count_if(log, [](const std::string& line) {
            return line.find(" recv ") != std::string::npos &&
                   line.find("\"Configure: ") != std::string::npos;
        }));
    }
};

// Three runs against one field, whose order matters: the dry run must leave all the changes to be
// made, and the last run finds nothing to do only because the second has done it.
TEST_F(VornctlApplyLabTest, FiftyOfTwoHundredTriedAppliedConfirmedAndThenUnchanged) {
    // The first 50 move to 198.18.3.i and take the name p_i.
    std::string plan = "mac,ip,hostname\n";
    std::string passwords;
    for (int i = 1; i <= kPlannedModules; ++i) {
        plan += MacOf(i) + ",198.18.3." + std::to_string(i) + ",p_" + std::to_string(i) + "\n";
        // The same rule as in FieldText: each protected module in the plan needs its line, the MAC
        // address, a space and the password.
        if (i % 5 == 0) {
            passwords += MacOf(i) + " pw_" + std::to_string(i) + "\n";
        }
    }
    const std::string planFile = files.Write("plan.csv", plan);
    const std::string passwordsFile = files.Write("passwords", passwords);
    // Set explicitly, because apply refuses a passwords file that its group or others may read,
    // and the mode at creation depends on the umask.
    ASSERT_EQ(::chmod(passwordsFile.c_str(), 0600), 0);

    const ProgramResult dryRun =
        Vornctl({"apply", planFile, "--dry-run", "--wait", "1", "--passwords", passwordsFile});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err << dryRun.out;
    EXPECT_EQ(Lines(dryRun.out, ": 2 changes\n"), static_cast<std::size_t>(kPlannedModules)) << dryRun.out;
    EXPECT_NE(dryRun.out.find("02-00-00-00-00-32 (line 51): 2 changes\n"
                              "  IP address: 198.18.2.50 -> 198.18.3.50\n"
                              "  Host name: \"m_50\" -> \"p_50\"\n"),
              std::string::npos)
        << dryRun.out;
    EXPECT_TRUE(dryRun.out.ends_with("No problems found.\n")) << dryRun.out;
    EXPECT_EQ(ReceivedRequests(), 0u);

    const ProgramResult applied = Vornctl({"apply", planFile, "--wait", "1", "--passwords", passwordsFile});
    EXPECT_EQ(applied.status, 0) << applied.err << applied.out;
    EXPECT_EQ(Lines(applied.out, "  confirmed  "), static_cast<std::size_t>(kPlannedModules)) << applied.out;
    EXPECT_NE(applied.out.find("02-00-00-00-00-32  51    confirmed  IP address: 198.18.2.50 -> 198.18.3.50; "
                               "Host name: \"m_50\" -> \"p_50\"\n"),
              std::string::npos)
        << applied.out;
    // One request for each module, not for each change: the new address and the new name travel
    // together, so 100 changes take 50 requests.
    EXPECT_EQ(ReceivedRequests(), static_cast<std::size_t>(kPlannedModules));
    // Each password begins with pw_, so this search would find any of them in the report, and the
    // next one in the error output.
    EXPECT_EQ(applied.out.find("pw_"), std::string::npos);
    EXPECT_EQ(applied.err.find("pw_"), std::string::npos);

    const ProgramResult again =
        Vornctl({"apply", planFile, "--wait", "1", "--passwords", passwordsFile, "--format", "csv"});
    EXPECT_EQ(again.status, 0) << again.err << again.out;
    // The comma before the line's end shows an empty last column: an unchanged module has no
    // detail to tell.
    EXPECT_EQ(Lines(again.out, ",unchanged,\n"), static_cast<std::size_t>(kPlannedModules)) << again.out;
    // The count includes the earlier run, so the same 50 means that the repeat sent nothing.
    EXPECT_EQ(ReceivedRequests(), static_cast<std::size_t>(kPlannedModules));
}

TEST_F(VornctlApplyLabTest, APlanThatGivesTwoModulesOneAddressIsRefusedAndNothingSent) {
    const std::string planFile = files.Write("plan.csv", "mac,ip\n" + MacOf(1) + ",198.18.3.1\n" + MacOf(2) +
                                                             ",198.18.3.1\n" + MacOf(3) + ",198.18.3.3\n");
    const ProgramResult result = Vornctl({"apply", planFile, "--wait", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // The conflict is told once, at the earlier line with the other module named in it, so two
    // lines make 1 problem.
    EXPECT_EQ(result.err,
              "vornctl: line 2, 02-00-00-00-00-01: it and 02-00-00-00-00-02 (line 3) would both have "
              "the IP address 198.18.3.1\n"
              "vornctl: the plan has 1 problem; nothing was sent (--dry-run shows them, --force sends "
              "all the same)\n");
    EXPECT_EQ(ReceivedRequests(), 0u);
}

TEST_F(VornctlApplyLabTest, TheChecksBeforeSendingAreProblemsAndForcedOnlyTheQuestionedValueIsSent) {
    const std::string planFile =
        files.Write("plan.csv", "mac,mask,hostname\n" + MacOf(1) + ",,p;1\n" + MacOf(2) + ",255.0.255.0,\n");
    const ProgramResult dryRun = Vornctl({"apply", planFile, "--dry-run", "--wait", "1"});
    // A dry run ends with 2 when it finds problems, and with 0 when it finds none.
    EXPECT_EQ(dryRun.status, 2) << dryRun.err;
    EXPECT_TRUE(dryRun.out.ends_with("Problems (2):\n"
                                     "  line 2, 02-00-00-00-00-01: Host name: \";\" is not allowed\n"
                                     "  line 3, 02-00-00-00-00-02: Subnet mask 255.0.255.0 is not a run of "
                                     "ones followed by zeros\n"))
        << dryRun.out;
    EXPECT_EQ(ReceivedRequests(), 0u);

    const ProgramResult forced = Vornctl({"apply", planFile, "--force", "--wait", "1"});
    EXPECT_EQ(forced.status, 9) << forced.err;
    EXPECT_EQ(forced.out, "MAC                Line  Result     Detail\n"
                          "02-00-00-00-00-01  2     not sent   Host name: \";\" is not allowed\n"
                          "02-00-00-00-00-02  3     confirmed  Subnet mask: 255.254.0.0 -> 255.0.255.0\n");
    // Only the mask's request went out, and the dry run before it added none.
    EXPECT_EQ(ReceivedRequests(), 1u);
}

TEST_F(VornctlApplyLabTest, APasswordsFileOthersMayReadIsRefused) {
    const std::string planFile = files.Write("plan.csv", "mac,ip\n" + MacOf(5) + ",198.18.3.5\n");
    const std::string passwordsFile = files.Write("passwords", MacOf(5) + " pw_5\n");
    // The password in the file is the right one for module 5; the read permission for group and
    // others is the only reason for the refusal.
    ASSERT_EQ(::chmod(passwordsFile.c_str(), 0644), 0);
    const ProgramResult result = Vornctl({"apply", planFile, "--wait", "1", "--passwords", passwordsFile});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "vornctl: the passwords file '" + passwordsFile +
                  "' may be read by its group or by others (mode 0644): make it private first, as "
                  "with chmod 600 '" +
                  passwordsFile + "'\n");
    // The message names the file and its mode but must not quote what the file holds.
    EXPECT_EQ(result.err.find("pw_5"), std::string::npos);
    EXPECT_EQ(ReceivedRequests(), 0u);
}

TEST_F(VornctlApplyLabTest, APlanOnStandardInputAndPasswordsThroughAPipe) {
    const std::string plan = "mac,hostname\n" + MacOf(5) + ",p_5\n";
    // "-" makes apply read the plan from standard input, which the second argument supplies.
    const ProgramResult dryRun = Vornctl({"apply", "-", "--dry-run", "--wait", "1"}, plan);
    // Module 5 is protected and no passwords file is given, which counts as a problem. The change
    // is listed nevertheless, so the report holds both.
    EXPECT_EQ(dryRun.status, 2) << dryRun.err;
    EXPECT_NE(dryRun.out.find("02-00-00-00-00-05 (line 2): 1 change\n  Host name: \"m_5\" -> \"p_5\"\n"),
              std::string::npos)
        << dryRun.out;
    EXPECT_NE(dryRun.out.find("the module is password protected and no password is given for it"),
              std::string::npos)
        << dryRun.out;

    // Standard input carries the passwords this time, so the plan has to come from a file. The
    // check of the file's mode does not turn the pipe away.
    const ProgramResult applied =
        Vornctl({"apply", files.Write("plan.csv", plan), "--wait", "1", "--passwords", "/dev/stdin"},
                MacOf(5) + " pw_5\n");
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_NE(applied.out.find("02-00-00-00-00-05  2     confirmed  Host name: \"m_5\" -> \"p_5\"\n"),
              std::string::npos)
        << applied.out;
    // The single request is the second run's; the dry run sent none.
    EXPECT_EQ(ReceivedRequests(), 1u);
}

struct UnusablePlanCase {
    const char* name;
    std::string plan;  // written to plan.csv; empty: the directory of the files is the plan
    std::string error; // after "vornctl: " and the plan's name
    friend void PrintTo(const UnusablePlanCase& row, std::ostream* out) { *out << row.name; }
};

class VornctlUnusablePlanLabTest : public VornctlApplyLabTest,
                                   public testing::WithParamInterface<UnusablePlanCase> {};

// lines includes the heading, so the loop writes one fewer. The remainder runs from 0 to 199 and
// the added 1 turns it into a module that exists: i = 199 gives module 200, and i = 200 gives
// module 1 again.
std::string LongPlan(int lines) {
    std::string plan = "mac,hostname\n";
    for (int i = 1; i < lines; ++i) {
        plan += MacOf(1 + i % kFieldModules) + ",p\n";
    }
    return plan;
}

TEST_P(VornctlUnusablePlanLabTest, IsRefusedWithWhatItIsAndNothingSent) {
    // The directory's path stands in for the plan in the case that has no text.
    const std::string planFile =
        GetParam().plan.empty() ? files.Path().string() : files.Write("plan.csv", GetParam().plan);
    const ProgramResult result = Vornctl({"apply", planFile, "--wait", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // The wording differs by case: the directory is introduced as "the plan" before its quoted
    // name, while for the others the message starts with the name and the error text goes on from
    // there.
    EXPECT_EQ(result.err, "vornctl: " + std::string(GetParam().plan.empty() ? "the plan '" : "'") + planFile +
                              "'" + GetParam().error + "\n");
    EXPECT_EQ(ReceivedRequests(), 0u);
}

// The UTF-16 case gives its length, 10 bytes, because the string would otherwise end at the first
// zero, after 3 bytes: the two of the byte order mark and the m.
INSTANTIATE_TEST_SUITE_P(
    Cases, VornctlUnusablePlanLabTest,
    testing::ValuesIn(std::vector<UnusablePlanCase>{
        {"SemicolonSeparated", "mac;ip\n" + MacOf(1) + ";198.18.3.1\n",
         ": the plan looks separated by ';': save it as CSV with ','"},
        {"Utf16", std::string("\xFF\xFEm\0a\0c\0\n\0", 10),
         ": the plan looks like UTF-16 text: save it as CSV in UTF-8"},
        {"CarriageReturnsAlone", "mac,ip\r" + MacOf(1) + ",198.18.3.1\r",
         ": the plan's lines look ended by a carriage return alone: save it as CSV with line feeds"},
        {"ADirectory", "", " is a directory, not a file"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VornctlApplyLabTest, APlanOfMoreThanTheLongestIsRefusedAtOnceWithItsSize) {
    // The heading and 347999 module lines. The message must give the full count, not just say that
    // the limit of 100000 was passed.
    const std::string planFile = files.Write("plan.csv", LongPlan(348000));
    const ProgramResult result = Vornctl({"apply", planFile, "--wait", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "vornctl: the plan '" + planFile +
                              "' has 348000 lines: apply takes at most 100000, the heading included\n");
    EXPECT_EQ(ReceivedRequests(), 0u);
}

struct StopCase {
    std::string name;
    int signal;
    // 128 plus the signal's number, as shells report it: 2 gives 130 for SIGINT, 15 gives 143 for
    // SIGTERM and 1 gives 129 for SIGHUP.
    int status;
    // The name the report uses for the signal, on each line that was not sent.
    std::string stoppedBy;
    friend void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }
};

// Five modules that restart for half a second after each change.
class VornctlApplyStopLabTest : public VornctlLabTest, public testing::WithParamInterface<StopCase> {};

// The signal has to arrive while the first module restarts. apply must then still wait for that
// module and confirm it, leave the other four alone and account for all five in its report.
TEST_P(VornctlApplyStopLabTest, StopsAfterTheModuleUnderWayAndTheReportListsEveryLine) {
    using namespace std::chrono_literals;
    std::string field;
    std::string plan = "mac,hostname\n";
    for (int i = 1; i <= 5; ++i) {
        field += "module\nmac = " + MacOf(i) + "\nip = 198.18.2." + std::to_string(i) +
                 "\nsn = 255.254.0.0\ngw = 198.19.255.254\nfb type = CANopen\nmodule version = 1.00.0\n"
                 "protocol version = 1.10\ndhcp = off\nhn = m_" +
                 std::to_string(i) + "\nreboot = 500\n";
        plan += MacOf(i) + ",p_" + std::to_string(i) + "\n";
    }
    std::optional<ChildProcess> started = StartSim(field);
    ASSERT_TRUE(started);
    // Started without waiting for its end, unlike Vornctl, which returns the finished result: the
    // signal needs a running process.
    std::optional<PipedProcess> vornctl =
        PipedProcess::Start(VornctlPath(), {"apply", files.Write("plan.csv", plan), "--wait", "0.5"});
    ASSERT_TRUE(vornctl);
    const auto requests = [this] {
        const std::vector<std::string> log = SimLog();
        return std::ranges::count_if(log, [](const std::string& line) {
            return line.find(" recv ") != std::string::npos &&
                   line.find("\"Configure: ") != std::string::npos;
        });
    };
    // The first request in the log means that module 1 is under way; its restart of 500 ms is the
    // window in which the signal has to arrive.
    ASSERT_TRUE(vorn::test::WaitUntil([&] { return requests() != 0; }));
    // A second request here would mean that the next module has already begun, and the report
    // expected below would no longer fit.
    ASSERT_EQ(requests(), 1);
    ASSERT_EQ(::kill(vornctl->Pid(), GetParam().signal), 0);
    const std::optional<ProgramResult> result = vornctl->Finish(vorn::test::kLongPatience);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, GetParam().status) << result->err;
    EXPECT_NE(result->err.find("vornctl: stopping after the module under way"), std::string::npos)
        << result->err;
    // The module under way was finished and confirmed; no other was sent.
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(result->out.starts_with("MAC                Line  Result     Detail\n" + MacOf(1) +
                                        "  2     confirmed  Host name: \"m_1\" -> \"p_1\"\n"))
        << result->out;
    // Modules 2 to 5 remain, 5 - 1 = 4, each listed with the signal that stopped the run.
    EXPECT_EQ(Lines(result->out, "  not sent   stopped by " + GetParam().stoppedBy + "\n"), 4u)
        << result->out;
}

INSTANTIATE_TEST_SUITE_P(Signals, VornctlApplyStopLabTest,
                         testing::ValuesIn(std::vector<StopCase>{
                             {"CtrlC", SIGINT, 130, "Ctrl-C"},
                             {"Sigterm", SIGTERM, 143, "SIGTERM"},
                             {"Sighup", SIGHUP, 129, "SIGHUP"},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lab
