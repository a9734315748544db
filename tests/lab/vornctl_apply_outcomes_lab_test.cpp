// vornctl apply in the station of a lab against vorn-sim, on what it shows: the dry run's requests are
// those that go out, a value the module does not report afterwards is "unverified", the progress goes
// to standard error (not with --quiet), and the dry run, the report and a refused plan are JSON for a
// script.
#include "tests/lab/vornctl_lab_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lab {
namespace {

// 01 reports every key; 02 no DNS server and no host name; 03 a password.
const std::string kField = "module\n"
                           "mac = 02-00-00-00-00-01\n"
                           "ip = 198.18.2.1\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = CANopen\n"
                           "module version = 1.00.0\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "hn = m_1\n"
                           "dns1 = 198.19.255.1\n"
                           "dns2 = 198.19.255.2\n"
                           "module\n"
                           "mac = 02-00-00-00-00-02\n"
                           "ip = 198.18.2.2\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = CANopen\n"
                           "module version = 1.00.0\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "module\n"
                           "mac = 02-00-00-00-00-03\n"
                           "ip = 198.18.2.3\n"
                           "sn = 255.254.0.0\n"
                           "gw = 198.19.255.254\n"
                           "fb type = CANopen\n"
                           "module version = 1.00.0\n"
                           "protocol version = 1.10\n"
                           "dhcp = off\n"
                           "hn = m_3\n"
                           "password = pw_3\n";

// Each test gets a field of three modules that differ in what they report. What a module leaves
// out decides both the request built for it and whether a change to it can be confirmed.
class VornctlApplyOutcomesLabTest : public VornctlLabTest {
protected:
    void SetUp() override {
        VornctlLabTest::SetUp();
        PlayField(kField);
    }

    // Collects the rest of the line after each "  request: " in the output, in order of
    // appearance. The search is not anchored to the start of a line, so the prefix would also
    // match in the middle of one. Output without a request gives an empty list.
    static std::vector<std::string> RequestLines(const std::string& dryRun) {
        std::vector<std::string> requests;
        constexpr std::string_view kPrefix = "  request: ";
        for (std::size_t at = dryRun.find(kPrefix); at != std::string::npos;
             at = dryRun.find(kPrefix, at + 1)) {
            // For "  request: Configure: x\n" at position 0 the prefix is 11 characters long, so
            // the request starts at 11 and runs to the line feed. On a last line without a line
            // feed, find gives npos, the length becomes very large and substr stops at the end of
            // the text.
            const std::size_t start = at + kPrefix.size();
            requests.push_back(dryRun.substr(start, dryRun.find('\n', start) - start));
        }
        return requests;
    }
};

// Runs one plan twice, first dry and then for real. The dry run has to come first: the real run
// changes the modules, and a dry run after it would start from other values.
TEST_F(VornctlApplyOutcomesLabTest, TheDryRunShowsTheRequestsThatGoOut) {
    // An empty cell leaves the value as the module reports it: the first two rows keep the host
    // name, the third keeps 198.18.2.3.
    const std::string plan = files.Write("plan.csv", "mac,ip,hostname\n"
                                                     "02-00-00-00-00-01,198.18.3.1,\n"
                                                     "02-00-00-00-00-02,198.18.3.2,\n"
                                                     "02-00-00-00-00-03,,p_3\n");
    // The password line is for 02-00-00-00-00-03, the one module of the field that has a password.
    const ProgramResult dryRun =
        Vornctl({"apply", plan, "--dry-run", "--wait", "1", "--password-stdin"}, "pw_3\n");
    EXPECT_EQ(dryRun.status, 0) << dryRun.err << dryRun.out;
    // A request carries the other settings along with the changed one. The second module reported
    // no host name and no DNS server, so its request has an empty "HN = ;" and no DNS items at
    // all.
    EXPECT_EQ(RequestLines(dryRun.out),
              (std::vector<std::string>{
                  "Configure: 02-00-00-00-00-01;IP = 198.18.3.1;SN = 255.254.0.0;GW = 198.19.255.254;"
                  "DHCP = OFF;HN = m_1;DNS1 = 198.19.255.1;DNS2 = 198.19.255.2;",
                  "Configure: 02-00-00-00-00-02;IP = 198.18.3.2;SN = 255.254.0.0;GW = 198.19.255.254;"
                  "DHCP = OFF;HN = ;",
                  "Configure: 02-00-00-00-00-03;Password: ***;IP = 198.18.2.3;SN = 255.254.0.0;"
                  "GW = 198.19.255.254;DHCP = OFF;HN = p_3;",
              }))
        << dryRun.out;
    EXPECT_EQ(dryRun.out.find("pw_3"), std::string::npos);
    // Must stand before the real run, whose requests would fill the same list.
    EXPECT_TRUE(ReceivedRequests().empty());

    const ProgramResult applied = Vornctl({"apply", plan, "--wait", "1", "--password-stdin"}, "pw_3\n");
    EXPECT_EQ(applied.status, 0) << applied.err << applied.out;
    // Texts and order both have to match. The third request compares equal although it carries a
    // password, because the simulator's list shows it as "***" just as the dry run does.
    EXPECT_EQ(ReceivedRequests(), RequestLines(dryRun.out));
}

TEST_F(VornctlApplyOutcomesLabTest, TheDryRunInJson) {
    const std::string plan = files.Write("plan.csv", "mac,dns1\n02-00-00-00-00-02,198.19.255.9\n");
    const ProgramResult dryRun = Vornctl({"apply", plan, "--dry-run", "--wait", "1", "--format", "json"});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    EXPECT_EQ(ReadBackJson(dryRun.out),
              R"({"modules": [{"mac": "02-00-00-00-00-02", "line": 2, "result": "changes", "changes": )"
              R"([{"field": "dns1", "now": "nothing", "planned": "198.19.255.9"}], "request": )"
              R"("Configure: 02-00-00-00-00-02;IP = 198.18.2.2;SN = 255.254.0.0;GW = 198.19.255.254;)"
              R"(DHCP = OFF;HN = ;DNS1 = 198.19.255.9;", "notSent": null}], "problems": []})");
}

// Both rows are wrong in different ways, and both problems are expected: the run does not stop at
// the first. A missing password belongs to a field, while a module that did not answer concerns
// the whole row, so its field is null.
TEST_F(VornctlApplyOutcomesLabTest, ARefusedPlanIsItsProblemsInJson) {
    const std::string plan =
        files.Write("plan.csv", "mac,hostname\n02-00-00-00-00-03,p_3\n02-00-00-00-00-09,x\n");
    const ProgramResult result = Vornctl({"apply", plan, "--wait", "1", "--format", "json"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(ReadBackJson(result.out),
              R"({"problems": [{"line": 2, "mac": "02-00-00-00-00-03", "field": "password", "reason": )"
              R"("Password: the module is password protected and no password is given for it"}, )"
              R"({"line": 3, "mac": "02-00-00-00-00-09", "field": null, "reason": )"
              R"("no module with this MAC answered the scan within 1 s"}]})");
    // A refused plan sends nothing.
    EXPECT_TRUE(ReceivedRequests().empty());
}

// Both modules take the new name, but 02-00-00-00-00-02 reports no host name in a scan, so vornctl
// cannot compare what it sent with what the module has.
TEST_F(VornctlApplyOutcomesLabTest, AValueTheModuleDoesNotReportIsUnverifiedAndTheProgressShowsEachLine) {
    const std::string plan = files.Write("plan.csv", "mac,hostname\n"
                                                     "02-00-00-00-00-01,p_1\n"
                                                     "02-00-00-00-00-02,p_2\n");
    const ProgramResult result = Vornctl({"apply", plan, "--wait", "1"});
    // One unverified row is enough for status 9, although the other row is confirmed.
    EXPECT_EQ(result.status, 9) << result.err;
    EXPECT_EQ(result.out, "MAC                Line  Result      Detail\n"
                          "02-00-00-00-00-01  2     confirmed   Host name: \"m_1\" -> \"p_1\"\n"
                          "02-00-00-00-00-02  3     unverified  Host name: sent \"p_2\", the module does not "
                          "report it\n");
    EXPECT_EQ(result.err, "1/2 02-00-00-00-00-01 confirmed\n2/2 02-00-00-00-00-02 unverified\n");

    // The same plan again, on the modules as the first run left them. The first already has the
    // name p_1 and is "unchanged", with no fields listed. The second still reports no name, so its
    // row is sent and comes out unverified once more. This result depends on the run above.
    const ProgramResult json = Vornctl({"apply", plan, "--wait", "1", "--format", "json", "--quiet"});
    EXPECT_EQ(json.status, 9);
    // With --quiet the progress lines are gone, while the status and the report stay.
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(
        ReadBackJson(json.out),
        R"([{"mac": "02-00-00-00-00-01", "line": 2, "result": "unchanged", "detail": "", "fields": []}, )"
        R"({"mac": "02-00-00-00-00-02", "line": 3, "result": "unverified", "detail": )"
        R"("Host name: sent \"p_2\", the module does not report it", "fields": ["hostname"]}])");
}

} // namespace
} // namespace lab
