// vornctl configure confirming a change against vorn-sim: a module that takes its settings, one that
// answers "Reconfigured:" but keeps its IP address, one that restarts for 3 s before it answers again,
// and one that stays silent longer than the confirmation waits.
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace lab {
namespace {

std::string Module(const std::string& last, const std::string& extra = {}) {
    return "module\n"
           "mac = 02-00-00-00-00-" +
           last +
           "\n"
           "ip = 198.18.0." +
           std::to_string(std::stoi(last, nullptr, 16)) +
           "\n"
           "sn = 255.254.0.0\n"
           "gw = 198.19.255.254\n"
           "fb type = PROFIBUS DP\n"
           "module version = 2.05.300\n"
           "protocol version = 1.10\n"
           "dhcp = off\n"
           "hn = plc_" +
           last + "\n" + extra;
}

class VornctlConfirmLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        // The reboot times are in milliseconds: 3 s for 23, and ten minutes for 24, far longer
        // than a test waits.
        PlayField(Module("21") + Module("22", "ignores = ip\n") + Module("23", "reboot = 3000\n") +
                  Module("24", "reboot = 600000\n"));
    }
};

TEST_F(VornctlConfirmLabTest, ATakenChangeIsConfirmed) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-21", "--ip", "198.18.1.33", "--hostname", "renamed"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n02-00-00-00-00-21: new settings confirmed\n");
    EXPECT_EQ(result.err, "");
}

// The module takes the new name but not the address, and only the value that differs is named.
// "Reconfigured" is still printed, since the module did say so.
TEST_F(VornctlConfirmLabTest, AModuleThatKeepsItsAddressIsStatusNine) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-22", "--ip", "198.18.1.34", "--hostname", "renamed"});
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(result.out, "Reconfigured\n");
    EXPECT_EQ(result.err, "vornctl: IP address: sent 198.18.1.34, module reports 198.18.0.34\n");
}

// No --confirm-wait is given, so the default wait has to outlast the 3 s restart.
TEST_F(VornctlConfirmLabTest, AModuleThatRestartsIsConfirmedWhenItAnswersAgain) {
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-23", "--ip", "198.18.1.35"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n02-00-00-00-00-23: new settings confirmed\n");
}

// Shares status 9 with a value that differs; the message tells the two apart.
TEST_F(VornctlConfirmLabTest, AModuleSilentLongerThanTheWaitIsStatusNine) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-24", "--ip", "198.18.1.36", "--confirm-wait", "1.5"});
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(result.out, "Reconfigured\n");
    EXPECT_EQ(result.err, "vornctl: 02-00-00-00-00-24 said \"Reconfigured\" but did not answer a scan within "
                          "1.5 s afterwards: the new settings are not confirmed\n");
}

// The same module and address as in the test for status 9. Without the scan afterwards the ignored
// address goes unnoticed, and the status is 0.
TEST_F(VornctlConfirmLabTest, NoConfirmTakesTheModulesWord) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-22", "--ip", "198.18.1.34", "--no-confirm"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace lab
