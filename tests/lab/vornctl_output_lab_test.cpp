// vornctl's standard output that cannot be written, in the station of a lab against vorn-sim: a full
// device and a closed descriptor are failures with their reason and status 10, whatever the command
// found, for a scan's list as for a configure's result.
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lab {
namespace {

const std::string kField = "module\n"
                           "mac = 02-00-00-00-00-0A\n"
                           "ip = 198.18.0.10\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = PROFIBUS DP\n"
                           "module version = 2.05.300\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "hn = plc_10\n";

struct OutputCase {
    std::string name;
    std::string command;     // vornctl's arguments
    std::string redirection; // of its standard output, for the shell
    std::string reason;
    friend void PrintTo(const OutputCase& row, std::ostream* out) { *out << row.name; }
};

class VornctlOutputLabTest : public VornctlLabTest, public testing::WithParamInterface<OutputCase> {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        std::optional<ChildProcess> started = StartSim(kField);
        ASSERT_TRUE(started);
        sim.emplace(std::move(*started));
    }

    std::optional<ChildProcess> sim;
};

TEST_P(VornctlOutputLabTest, IsAFailureWithItsReason) {
    const std::optional<ProgramResult> result = RunProgram(
        "/bin/sh", {"-c", "exec \"$0\" " + GetParam().command + " " + GetParam().redirection, VornctlPath()});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 10);
    EXPECT_EQ(result->err, "vornctl: the output could not be written: " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, VornctlOutputLabTest,
                         testing::ValuesIn(std::vector<OutputCase>{
                             {"ScanToAFullDevice", "scan --wait 0.5", ">/dev/full",
                              "No space left on device"},
                             {"ScanToAClosedDescriptor", "scan --wait 0.5", ">&-", "Bad file descriptor"},
                             {"ConfigureToAFullDevice", "configure 02-00-00-00-00-0A --hostname renamed",
                              ">/dev/full", "No space left on device"},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lab
