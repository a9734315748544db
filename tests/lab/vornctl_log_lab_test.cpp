// vornctl's change log in the station of a lab, against vorn-sim: a configure appends one line with its
// time, program, MAC, changes and outcome; an apply appends its module's; vornctl log shows them newest
// first in each form. The log is where XDG_STATE_HOME points, in the test's directory, and the user's
// own log is left as it was.
#include "tests/lab/vornctl_lab_fixture.h"

#include "core/changes/utc_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lab {
namespace {

// After plc_10.field: a module with DHCP off that the apply turns on.
constexpr const char* kDhcpOffModule = "module\n"
                                       "mac = 02-00-00-00-00-0B\n"
                                       "ip = 198.18.0.11\n"
                                       "sn = 255.254.0.0\n"
                                       "gw = 198.19.255.254\n"
                                       "fb type = EtherCAT\n"
                                       "module version = 1.00.0\n"
                                       "protocol version = 1.10\n"
                                       "dhcp = off\n"
                                       "hn = plc_11\n";

// Prints each object of the log's JSON with its keys in order, or fails.
constexpr const char* kLogJsonReader = R"(
import json, sys
changes = json.loads(sys.stdin.buffer.read().decode("utf-8"))
for change in changes:
    if list(change) != ["time", "program", "mac", "changes", "outcome"]:
        sys.exit("not the documented keys: %r" % (change,))
    if not all(isinstance(value, str) for value in change.values()):
        sys.exit("not all strings: %r" % (change,))
    print(change["mac"], change["outcome"], change["changes"])
)";

std::chrono::sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// The user's own log, as the programs would find it without the test's XDG_STATE_HOME.
std::string UsersOwnLog() {
    const char* home = std::getenv("HOME");
    if (home == nullptr) {
        return "no HOME";
    }
    std::ifstream file(std::filesystem::path(home) / ".local" / "state" / "lanset" / "changes.csv",
                       std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "none";
}

class VornctlLogLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        PlayField(FieldFiles({"plc_10.field"}) + kDhcpOffModule);
    }

    [[nodiscard]] std::string Log() const {
        std::ifstream file(ChangeLogFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(VornctlLogLabTest, AConfigureAppendsItsLineAndTheLogShowsIt) {
    const std::string usersOwn = UsersOwnLog();
    const std::chrono::sys_seconds before = Now();
    const ProgramResult configured =
        Vornctl({"configure", "02-00-00-00-00-0A", "--ip", "198.18.1.1", "--hostname", "renamed"});
    const std::chrono::sys_seconds after = Now();
    ASSERT_EQ(configured.status, 0) << configured.err;
    EXPECT_EQ(configured.err, "");

    const std::string log = Log();
    ASSERT_TRUE(log.starts_with("Time,Program,MAC,Changes,Outcome\n")) << log;
    const std::string line = log.substr(log.find('\n') + 1);
    const std::optional<std::chrono::sys_seconds> time = ParseUtcTime(line.substr(0, line.find(',')));
    ASSERT_TRUE(time) << line;
    EXPECT_GE(*time, before);
    EXPECT_LE(*time, after);
    EXPECT_EQ(line.substr(line.find(',')),
              ",vornctl,02-00-00-00-00-0A,\"IP address: 198.18.0.10 -> 198.18.1.1; "
              "Host name: \"\"plc_10\"\" -> \"\"renamed\"\"\",confirmed\n");

    const std::string timeText = FormatUtcTime(*time);
    const ProgramResult table = Vornctl({"log"});
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out,
              "Time                  Program  MAC                Changes"
              "                                                                  Outcome\n" +
                  timeText +
                  "  vornctl  02-00-00-00-00-0A  IP address: 198.18.0.10 -> 198.18.1.1; Host name: "
                  "\"plc_10\" -> \"renamed\"  confirmed\n");
    EXPECT_EQ(UsersOwnLog(), usersOwn);
}

TEST_F(VornctlLogLabTest, AnApplyAppendsItsModulesAndTheLogIsNewestFirst) {
    const ProgramResult configured = Vornctl({"configure", "02-00-00-00-00-0A", "--hostname", "first"});
    ASSERT_EQ(configured.status, 0) << configured.err;
    const std::string plan =
        files.Write("plan.csv", "mac,dhcp\n02-00-00-00-00-0B,on\n02-00-00-00-00-0A,off\n");
    const ProgramResult applied = Vornctl({"apply", plan});
    ASSERT_EQ(applied.status, 0) << applied.err;

    // The module already off was not tried.
    const ProgramResult json = Vornctl({"log", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.err;
    const std::optional<ProgramResult> read = RunProgram(PYTHON3_PATH, {"-c", kLogJsonReader}, json.out);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 0) << read->err << json.out;
    EXPECT_EQ(read->out, "02-00-00-00-00-0B confirmed DHCP: Off -> On\n"
                         "02-00-00-00-00-0A confirmed Host name: \"plc_10\" -> \"first\"\n");

    const ProgramResult tomorrow =
        Vornctl({"log", "--since", FormatUtcTime(Now() + std::chrono::days{1}).substr(0, 10)});
    EXPECT_EQ(tomorrow.status, 0) << tomorrow.err;
    EXPECT_EQ(tomorrow.out, "no changes recorded\n");
}

} // namespace
} // namespace lab
