#include "scan_output.h"

#include "scan_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornctl {
namespace {

using namespace std::string_literals;

// The full module, and one that reported its MAC and a field-bus type with awkward bytes only.
std::vector<ScanRow> TwoRows() {
    return {ScanRowOf(FullRecord()),
            ScanRowOf(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Type("a,\"b\"\t\xE9").Build())};
}

TEST(ScanTableTest, LinesUpTheColumnsTwoBlanksApart) {
    EXPECT_EQ(
        FormatScanTable(TwoRows()),
        "IP            SN             GW           DHCP  Version   Type         MAC                "
        "Hostname  Password  Protocol  DNS1         DNS2\n"
        "192.168.0.10  255.255.255.0  192.168.0.1  On    2.05.300  PROFIBUS DP  00-30-11-AA-BB-0C  "
        "node1     On        1.10      192.168.0.2  0.0.0.0\n"
        "N/A           N/A            N/A          N/A   N/A       a,\"b\"\\x09\xC3\xA9   02-00-00-00-00-01  "
        "N/A       N/A       N/A       N/A          N/A\n");
}

TEST(ScanTableTest, NoModulesGiveTheHeadingsAlone) {
    EXPECT_EQ(FormatScanTable({}),
              "IP  SN  GW  DHCP  Version  Type  MAC  Hostname  Password  Protocol  DNS1  DNS2\n");
}

TEST(ScanTableTest, WideCharactersCountOnce) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "K\xC3\xB6ln_____");
    const std::vector<ScanRow> rows{ScanRowOf(record), ScanRowOf(FullRecord())};
    const std::string table = FormatScanTable(rows);
    EXPECT_NE(table.find("  K\xC3\xB6ln_____  On"), std::string::npos) << table;
    EXPECT_NE(table.find("  node1      On"), std::string::npos) << table;
}

TEST(ScanCsvTest, QuotesFieldsWithCommasOrQuotes) {
    EXPECT_EQ(
        FormatScanCsv(TwoRows()),
        "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2\n"
        "192.168.0.10,255.255.255.0,192.168.0.1,On,2.05.300,PROFIBUS DP,00-30-11-AA-BB-0C,node1,On,1.10,"
        "192.168.0.2,0.0.0.0\n"
        "N/A,N/A,N/A,N/A,N/A,\"a,\"\"b\"\"\\x09\xC3\xA9\",02-00-00-00-00-01,N/A,N/A,N/A,N/A,N/A\n");
}

TEST(ScanCsvTest, ALineBreakInATextStaysOnItsLine) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "two\r\nlines");
    const std::vector<ScanRow> rows{ScanRowOf(record)};
    const std::string csv = FormatScanCsv(rows);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2) << csv;
    EXPECT_NE(csv.find(",two\\x0D\\x0Alines,"), std::string::npos) << csv;
}

TEST(ScanCsvTest, NoModulesGiveTheHeadingsAlone) {
    EXPECT_EQ(FormatScanCsv({}), "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2\n");
}

TEST(ScanJsonTest, OneObjectPerModuleWithNullForWhatWasNotReported) {
    EXPECT_EQ(
        FormatScanJson(TwoRows()),
        "[\n"
        "  {\"ip\": \"192.168.0.10\", \"subnetMask\": \"255.255.255.0\", \"gateway\": \"192.168.0.1\", "
        "\"dhcp\": \"On\", \"moduleVersion\": \"2.05.300\", \"fbType\": \"PROFIBUS DP\", "
        "\"mac\": \"00-30-11-AA-BB-0C\", \"hostName\": \"node1\", \"passwordProtection\": \"On\", "
        "\"protocolVersion\": \"1.10\", \"dns1\": \"192.168.0.2\", \"dns2\": \"0.0.0.0\"},\n"
        "  {\"ip\": null, \"subnetMask\": null, \"gateway\": null, \"dhcp\": null, \"moduleVersion\": null, "
        "\"fbType\": \"a,\\\"b\\\"\\t\xC3\xA9\", \"mac\": \"02-00-00-00-00-01\", \"hostName\": null, "
        "\"passwordProtection\": null, \"protocolVersion\": null, \"dns1\": null, \"dns2\": null}\n"
        "]\n");
}

TEST(ScanJsonTest, EscapesHostNamesToo) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "q\"\\\x01\xFF");
    const std::vector<ScanRow> rows{ScanRowOf(record)};
    EXPECT_NE(FormatScanJson(rows).find("\"hostName\": \"q\\\"\\\\\\u0001\xC3\xBF\","), std::string::npos);
}

TEST(ScanJsonTest, NoModulesGiveAnEmptyArray) {
    EXPECT_EQ(FormatScanJson({}), "[]\n");
}

TEST(ScanFormatTest, PicksTheFormat) {
    const std::vector<ScanRow> rows = TwoRows();
    EXPECT_EQ(FormatScan(rows, OutputFormat::Table), FormatScanTable(rows));
    EXPECT_EQ(FormatScan(rows, OutputFormat::Csv), FormatScanCsv(rows));
    EXPECT_EQ(FormatScan(rows, OutputFormat::Json), FormatScanJson(rows));
}

} // namespace
} // namespace vornctl
