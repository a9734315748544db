// vornctl configure in the station of a lab against vorn-sim, on what it sends and what it calls done:
// an address the module does not report is not sent unless given, a command that changes nothing sends
// nothing, a value the module does not report afterwards is not verified, the rules that configure and
// apply share refuse before anything is sent, and --format json says all of it to a script.
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::string_literals;

// 0A reports every key; 0C no DNS server and no host name; 09 DHCP on and a password.
const std::string kField = "module\n"
                           "mac = 02-00-00-00-00-0A\n"
                           "ip = 198.18.0.10\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = PROFIBUS DP\n"
                           "module version = 2.05.300\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "hn = plc_10\n"
                           "dns1 = 198.19.255.1\n"
                           "dns2 = 198.19.255.2\n"
                           "module\n"
                           "mac = 02-00-00-00-00-0C\n"
                           "ip = 198.18.0.12\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = EtherCAT\n"
                           "module version = 1.00.0\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "module\n"
                           "mac = 02-00-00-00-00-09\n"
                           "ip = 198.18.0.9\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = CANopen\n"
                           "module version = 1.02.3\n"
                           "protocol version = 1.10\n"
                           "dhcp = on\n"
                           "password = hush_1\n"
                           "hn = guarded\n";

// Each test gets vorn-sim playing kField afresh, so a setting changed by one test is not there for
// the next. ReceivedRequests() gives what reached the module side, ModuleNow() what a module
// reports afterwards.
class VornctlUnsetLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        PlayField(kField);
    }

    // The module's line of a scan, as python3 reads the JSON back.
    std::string ModuleNow(const std::string& mac) {
        // A new scan, so the answer shows the module's state after any configure before it. EXPECT
        // is used because gtest's ASSERT macros need a function that returns void; if no module
        // has the MAC, the empty string makes the caller's search fail.
        const ProgramResult scan = Vornctl({"scan", "--wait", "1", "--format", "json"});
        EXPECT_EQ(scan.status, 0) << scan.err;
        for (const std::string& module : ParsedJson(scan.out)) {
            // The search includes the closing quote, so the whole MAC has to match, and the space
            // after the colon, as python3 writes it.
            if (module.find("\"mac\": \"" + mac + "\"") != std::string::npos) {
                return module;
            }
        }
        return {};
    }
};

// Only --ip is given, yet the request carries the subnet mask, gateway and DHCP state the module
// reported, since it states the settings as a whole. The two DNS keys are left out because 0C
// reports neither, while its missing host name goes out as an empty HN and does not stop the
// confirmation.
TEST_F(VornctlUnsetLabTest, AnAddressTheModuleDoesNotReportIsNotSentAndItKeepsItsOwn) {
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-0C", "--ip", "198.18.0.13"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reconfigured\n02-00-00-00-00-0C: new settings confirmed\n");
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-0C;IP = 198.18.0.13;SN = 255.254.0.0;"
                                        "GW = 198.19.255.254;DHCP = OFF;HN = ;"}));
    const std::string now = ModuleNow("02-00-00-00-00-0C");
    EXPECT_NE(now.find(R"("ip": "198.18.0.13")"), std::string::npos) << now;
    // Still null after the change: the request has not given the module a DNS server it did not
    // have.
    EXPECT_NE(now.find(R"("dns1": null, "dns2": null)"), std::string::npos) << now;
}

TEST_F(VornctlUnsetLabTest, ADnsServerGivenToSuchAModuleIsSent) {
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-0C", "--dns1", "198.19.255.1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReceivedRequests(),
              (std::vector<std::string>{"Configure: 02-00-00-00-00-0C;IP = 198.18.0.12;SN = 255.254.0.0;"
                                        "GW = 198.19.255.254;DHCP = OFF;HN = ;DNS1 = 198.19.255.1;"}));
    EXPECT_NE(ModuleNow("02-00-00-00-00-0C").find(R"("dns1": "198.19.255.1", "dns2": null)"),
              std::string::npos);
}

struct NothingCase {
    std::string name;
    std::vector<std::string> arguments;
    friend void PrintTo(const NothingCase& row, std::ostream* out) { *out << row.name; }
};

// Takes the station and field from VornctlUnsetLabTest and adds the parameter, so its rows may
// name the modules of kField.
class VornctlNothingToChangeLabTest : public VornctlUnsetLabTest,
                                      public testing::WithParamInterface<NothingCase> {};

TEST_P(VornctlNothingToChangeLabTest, SendsNothingAndSaysSo) {
    const ProgramResult result = Vornctl(GetParam().arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "02-00-00-00-00-0A: nothing to change\n");
    EXPECT_EQ(result.err, "");
    // Checked on the receiving side, because the message alone would not show that no request went
    // out.
    EXPECT_TRUE(ReceivedRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, VornctlNothingToChangeLabTest,
                         testing::ValuesIn(std::vector<NothingCase>{
                             {"NoSettingGiven", {"configure", "02-00-00-00-00-0A"}},
                             {"TheValuesItHas",
                              {"configure", "02-00-00-00-00-0A", "--ip", "198.18.0.10", "--hostname",
                               "plc_10", "--dhcp", "off"}},
                         }),
                         [](const auto& info) { return info.param.name; });

// The module accepts the request, so "Reconfigured" is printed, but the scan afterwards brings no
// host name to compare with "abc". That is status 9 and no "new settings confirmed" line.
TEST_F(VornctlUnsetLabTest, AHostNameTheModuleDoesNotReportIsNotVerified) {
    const ProgramResult result = Vornctl({"configure", "02-00-00-00-00-0C", "--hostname", "abc"});
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(result.out, "Reconfigured\n");
    EXPECT_EQ(result.err, "vornctl: Host name: sent \"abc\", the module does not report it\n");
    // One request and no more: a value that cannot be verified is not sent again.
    EXPECT_EQ(ReceivedRequests().size(), 1u);
}

// The same case as above for a script: status repeats the exit status, and details holds the
// stderr text without its "vornctl: " prefix. The problems array stays empty, as the request was
// not refused.
TEST_F(VornctlUnsetLabTest, JsonSaysTheOutcomeAndNamesTheFieldNotVerified) {
    const ProgramResult result =
        Vornctl({"configure", "02-00-00-00-00-0C", "--hostname", "abc", "--format", "json"});
    EXPECT_EQ(result.status, 9);
    EXPECT_EQ(
        ReadBackJson(result.out),
        R"({"mac": "02-00-00-00-00-0C", "result": "unverified", "status": 9, "reconfigured": true, )"
        R"("fields": ["hostname"], "details": ["Host name: sent \"abc\", the module does not report it"], )"
        R"("problems": []})");
}

// The input is what vornctl reads on stdin, used by --password-stdin. The reason is the whole
// message without the "vornctl: " prefix, and field is the name that JSON gives the setting.
struct SharedRuleCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string input;
    std::string reason;
    std::string field;
    friend void PrintTo(const SharedRuleCase& row, std::ostream* out) { *out << row.name; }
};

class VornctlSharedRuleLabTest : public VornctlUnsetLabTest,
                                 public testing::WithParamInterface<SharedRuleCase> {};

// A refusal leaves stdout empty, so nothing there can be taken for a result.
TEST_P(VornctlSharedRuleLabTest, IsRefusedBeforeAnythingIsSent) {
    const ProgramResult result = Vornctl(GetParam().arguments, GetParam().input);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "vornctl: " + GetParam().reason + "\n");
    EXPECT_TRUE(ReceivedRequests().empty());
}

// Runs the same rows with --format json added to a copy of the arguments, as the parameter itself
// is const. The output then goes to stdout, with the same status 2.
TEST_P(VornctlSharedRuleLabTest, IsAProblemInJson) {
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--format", "json"});
    const ProgramResult result = Vornctl(arguments, GetParam().input);
    EXPECT_EQ(result.status, 2);
    // The reason is pasted in unescaped, in details and again in problems, so a row's reason must
    // hold nothing that JSON escapes, such as a quote. The MAC is fixed, so each row has to
    // address 09.
    EXPECT_EQ(ReadBackJson(result.out),
              R"({"mac": "02-00-00-00-00-09", "result": "not sent", "status": 2, "reconfigured": false, )"
              R"("fields": [], "details": [")" +
                  GetParam().reason +
                  R"("], "problems": [{"line": null, "mac": "02-00-00-00-00-09", "field": ")" +
                  GetParam().field + R"(", "reason": ")" + GetParam().reason + R"("}]})");
    EXPECT_TRUE(ReceivedRequests().empty());
}

// Each row breaks one rule. The first gives the right password, so that DHCP being on is what
// refuses the address; the second changes just the host name, which DHCP does not rule out, and
// lacks the password.
INSTANTIATE_TEST_SUITE_P(
    Cases, VornctlSharedRuleLabTest,
    testing::ValuesIn(std::vector<SharedRuleCase>{
        {"AnAddressWhileDhcpStaysOn",
         {"configure", "02-00-00-00-00-09", "--password-stdin", "--ip", "198.18.2.2"},
         "hush_1\n",
         "IP address: DHCP stays on, so the module takes its addresses from a DHCP server; set DHCP off to "
         "give it this one",
         "ip"},
        {"AProtectedModuleWithoutPassword",
         {"configure", "02-00-00-00-00-09", "--hostname", "renamed"},
         "",
         "Password: the module is password protected and no password is given for it",
         "password"},
    }),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lab
