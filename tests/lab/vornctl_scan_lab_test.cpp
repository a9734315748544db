// vornctl scan in the station of a lab, against vorn-sim and against a module played by the test:
// each output format for a field of mixed modules, the exit statuses, and texts that need escaping.
#include "tests/lab/vornctl_lab_fixture.h"
#include "tests/lab/vornctl_played_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lab {
namespace {

using namespace std::string_literals;

// Four kinds of module, listed out of address order (the files say which).
std::string MixedField() {
    return FieldFiles({"plc_10.field", "scan_kinds.field"});
}

class VornctlScanLabTest : public VornctlLabTest {};

TEST_F(VornctlScanLabTest, TableListsTheFieldInAddressOrder) {
    const std::optional<ChildProcess> sim = StartSim(MixedField());
    ASSERT_TRUE(sim);
    // No --format is given, so this also fixes the table as the default format.
    const ProgramResult result = Vornctl({"scan", "--wait", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        result.out,
        "IP            SN           GW              DHCP  Version     Type          MAC                "
        "Hostname  Password  Protocol  DNS1          DNS2          Warnings\n"
        "10.0.0.2      255.0.0.0    10.0.0.1        N/A   3.10.65535  Ger\xC3\xA4t         "
        "02-00-00-00-00-02  N/A       Off       2.0       N/A           N/A           "
        "outside-station-subnets\n"
        "198.18.0.9    255.254.0.0  198.19.255.254  On    1.02.3      CANopen \"v2\"  02-00-00-00-00-09  "
        "guarded   On        1.10      N/A           N/A           outside-station-subnets\n"
        "198.18.0.10   255.254.0.0  198.19.255.254  Off   2.05.300    PROFIBUS DP   02-00-00-00-00-0A  "
        "plc_10    Off       1.10      198.19.255.1  198.19.255.2  outside-station-subnets\n"
        "198.18.0.100  255.254.0.0  198.19.255.254  Off   1.00.0      EtherCAT      02-00-00-00-00-64  "
        "          Off       1.10      N/A           198.19.255.2  outside-station-subnets\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(VornctlScanLabTest, CsvListsTheFieldInAddressOrder) {
    const std::optional<ChildProcess> sim = StartSim(MixedField());
    ASSERT_TRUE(sim);
    // Both options use the = form here; the other tests pass the value as an argument of its own.
    const ProgramResult result = Vornctl({"scan", "--wait=1", "--format=csv"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        result.out,
        "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"
        "10.0.0.2,255.0.0.0,10.0.0.1,N/A,3.10.65535,Ger\xC3\xA4t,02-00-00-00-00-02,N/A,Off,2.0,N/A,N/A,"
        "outside-station-subnets\n"
        "198.18.0.9,255.254.0.0,198.19.255.254,On,1.02.3,\"CANopen \"\"v2\"\"\",02-00-00-00-00-09,guarded,On,"
        "1.10,N/A,N/A,outside-station-subnets\n"
        "198.18.0.10,255.254.0.0,198.19.255.254,Off,2.05.300,PROFIBUS DP,02-00-00-00-00-0A,plc_10,Off,1.10,"
        "198.19.255.1,198.19.255.2,outside-station-subnets\n"
        "198.18.0.100,255.254.0.0,198.19.255.254,Off,1.00.0,EtherCAT,02-00-00-00-00-64,,Off,1.10,N/A,"
        "198.19.255.2,outside-station-subnets\n");
}

TEST_F(VornctlScanLabTest, JsonReadsBackAsOneObjectPerModule) {
    const std::optional<ChildProcess> sim = StartSim(MixedField());
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--format", "json", "--wait", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        ParsedJson(result.out),
        (std::vector<std::string>{
            R"({"ip": "10.0.0.2", "subnetMask": "255.0.0.0", "gateway": "10.0.0.1", "dhcp": null, )"
            R"("moduleVersion": "3.10.65535", "fbType": "Ger\u00e4t", "mac": "02-00-00-00-00-02", )"
            R"("hostName": null, "passwordProtection": false, "protocolVersion": "2.0", "dns1": null, )"
            R"("dns2": null, "warnings": ["outside-station-subnets"]})",
            R"({"ip": "198.18.0.9", "subnetMask": "255.254.0.0", "gateway": "198.19.255.254", )"
            R"("dhcp": true, "moduleVersion": "1.02.3", "fbType": "CANopen \"v2\"", )"
            R"("mac": "02-00-00-00-00-09", "hostName": "guarded", "passwordProtection": true, )"
            R"("protocolVersion": "1.10", "dns1": null, "dns2": null, "warnings": ["outside-station-subnets"]})",
            R"({"ip": "198.18.0.10", "subnetMask": "255.254.0.0", "gateway": "198.19.255.254", )"
            R"("dhcp": false, "moduleVersion": "2.05.300", "fbType": "PROFIBUS DP", )"
            R"("mac": "02-00-00-00-00-0A", "hostName": "plc_10", "passwordProtection": false, )"
            R"("protocolVersion": "1.10", "dns1": "198.19.255.1", "dns2": "198.19.255.2", )"
            R"("warnings": ["outside-station-subnets"]})",
            R"({"ip": "198.18.0.100", "subnetMask": "255.254.0.0", "gateway": "198.19.255.254", )"
            R"("dhcp": false, "moduleVersion": "1.00.0", "fbType": "EtherCAT", )"
            R"("mac": "02-00-00-00-00-64", "hostName": "", "passwordProtection": false, )"
            R"("protocolVersion": "1.10", "dns1": null, "dns2": "198.19.255.2", )"
            R"("warnings": ["outside-station-subnets"]})",
        }));
}

// One row per output format, with the exact output expected when no module answers. PrintTo makes
// gtest show the row's name in place of a dump of its bytes.
struct EmptyFieldCase {
    std::string name;
    std::string format;
    std::string out;
    friend void PrintTo(const EmptyFieldCase& row, std::ostream* os) { *os << row.name; }
};

class VornctlEmptyFieldLabTest : public VornctlLabTest, public testing::WithParamInterface<EmptyFieldCase> {};

// The output stays well formed with no module to list: the table and CSV still have their header
// line, and JSON is an empty array. The status and the message on stderr report the silence.
TEST_P(VornctlEmptyFieldLabTest, NoAnswerIsStatusOne) {
    const std::optional<ChildProcess> sim = StartSim("# no modules\n");
    ASSERT_TRUE(sim);
    const ProgramResult result = Vornctl({"scan", "--wait", "0.5", "--format", GetParam().format});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "vornctl: no module answered within 0.5 s\n");
    // The scan did go out.
    bool scanned = false;
    // Without this check a scan that never left vornctl would pass too, since silence looks the
    // same from its side.
    for (const std::string& line : SimLog()) {
        scanned = scanned || line.ends_with(" scan");
    }
    EXPECT_TRUE(scanned);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, VornctlEmptyFieldLabTest,
    testing::ValuesIn(std::vector<EmptyFieldCase>{
        {"Table", "table",
         "IP  SN  GW  DHCP  Version  Type  MAC  Hostname  Password  Protocol  DNS1  DNS2  Warnings\n"},
        {"Csv", "csv", "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"},
        {"Json", "json", "[]\n"},
    }),
    [](const auto& info) { return info.param.name; });

// An answer whose texts hold a quote, a backslash, control characters and bytes above 127, and a
// configure request of another station, which the engine takes for an answer without a MAC.
PlayedReplies AwkwardReplies() {
    // The s suffix keeps the closing zero byte in each string; a plain C string would end before
    // it. The answer leaves out sn, gw, dhcp and the DNS keys, which the tests below expect as
    // null or N/A. The lone \xFF is not valid UTF-8 while the pair \xC3\xA9 is, so the two texts
    // cover both cases.
    return {{"protocol version = 1.10;fb type = T\"q\\\x01\xFF;module version = 1.00.0;"
             "mac = 02-00-00-00-00-77;ip = 198.18.0.77;hn = a\x1B[31m\xC3\xA9\r\nb;\0"s,
             "Configure: 02-00-00-00-00-01;IP = 198.18.0.99;HN = stranger;\0"s},
            {}};
}

class VornctlAwkwardTextLabTest : public VornctlLabTest {
protected:
    // The override replaces the fixture's own SetUp, so it has to call it, and does so before
    // using Field(). An ASSERT that fails here keeps the test body from running.
    void SetUp() override {
        VornctlLabTest::SetUp();
        module = PlayedModule::Start(Field().namespaceName, AddressValue(Field().address), AwkwardReplies());
        ASSERT_TRUE(module);
    }

    std::unique_ptr<PlayedModule> module;
};

TEST_F(VornctlAwkwardTextLabTest, JsonEscapesThemAndListsNoStranger) {
    const ProgramResult result = Vornctl({"scan", "--wait", "1", "--format", "json"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ParsedJson(result.out),
              (std::vector<std::string>{
                  R"({"ip": "198.18.0.77", "subnetMask": null, "gateway": null, "dhcp": null, )"
                  R"("moduleVersion": "1.00.0", "fbType": "T\"q\\\u0001\u00ff", "mac": "02-00-00-00-00-77", )"
                  R"("hostName": "a\u001b[31m\u00e9\r\nb", "passwordProtection": null, )"
                  R"("protocolVersion": "1.10", "dns1": null, "dns2": null, )"
                  R"("warnings": ["outside-station-subnets"]})",
              }));
}

TEST_F(VornctlAwkwardTextLabTest, TableAndCsvShowControlCharactersEscaped) {
    const ProgramResult table = Vornctl({"scan", "--wait", "1"});
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("  T\"q\\\\x01\xC3\xBF  02-00-00-00-00-77  a\\x1B[31m\xC3\xA9\\x0D\\x0Ab  N/A"),
              std::string::npos)
        << table.out;
    const ProgramResult csv = Vornctl({"scan", "--wait", "1", "--format", "csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    // The type holds a quote and is therefore quoted; the host name is not, because its line break
    // is already escaped.
    EXPECT_EQ(csv.out, "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"
                       "198.18.0.77,N/A,N/A,N/A,1.00.0,\"T\"\"q\\\\x01\xC3\xBF\",02-00-00-00-00-77,"
                       "a\\x1B[31m\xC3\xA9\\x0D\\x0Ab,N/A,1.10,N/A,N/A,outside-station-subnets\n");
}

} // namespace
} // namespace lab
