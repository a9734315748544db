/*
 * Checks the text of a scan in its three formats, most closely the table. Rows are built from scan
 * records with ExportRowOf and passed to FormatScanTable, or to FormatScan, which picks the
 * formatter.
 */
#include "tools/vornctl/scan_output.h"

#include "core/modules/list_export.h"
#include "tests/core/modules/scan_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornctl {
namespace {

using namespace std::string_literals;

// The full module with a warning, and one that reported its MAC and a field-bus type with awkward bytes only.
std::vector<ExportRow> TwoRows() {
    return {ExportRowOf(FullRecord(), {ModuleWarning::StationAddress}),
            ExportRowOf(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Type("a,\"b\"\t\xE9").Build(), {})};
}

// The tab becomes the four characters \x09, and the byte E9 becomes a two-byte UTF-8 letter. That
// type is then 10 characters wide against the 11 of PROFIBUS DP, so one blank of padding and two
// between columns follow it. The last row ends right after its last value, without trailing
// blanks.
TEST(ScanTableTest, LinesUpTheColumnsTwoBlanksApart) {
    EXPECT_EQ(
        FormatScanTable(TwoRows()),
        "IP            SN             GW           DHCP  Version   Type         MAC                "
        "Hostname  Password  Protocol  DNS1         DNS2     Warnings\n"
        "192.168.0.10  255.255.255.0  192.168.0.1  On    2.05.300  PROFIBUS DP  00-30-11-AA-BB-0C  "
        "node1     On        1.10      192.168.0.2  0.0.0.0  station-address\n"
        "N/A           N/A            N/A          N/A   N/A       a,\"b\"\\x09\xC3\xA9   02-00-00-00-00-01  "
        "N/A       N/A       N/A       N/A          N/A\n");
}

TEST(ScanTableTest, NoModulesGiveTheHeadingsAlone) {
    EXPECT_EQ(FormatScanTable({}),
              "IP  SN  GW  DHCP  Version  Type  MAC  Hostname  Password  Protocol  DNS1  DNS2  Warnings\n");
}

TEST(ScanTableTest, WideCharactersCountOnce) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Nine characters in ten bytes, which makes this the widest host name.
    SetHostName(record, "K\xC3\xB6ln_____");
    const std::vector<ExportRow> rows{ExportRowOf(record, {}), ExportRowOf(FullRecord(), {})};
    const std::string table = FormatScanTable(rows);
    EXPECT_NE(table.find("  K\xC3\xB6ln_____  On"), std::string::npos) << table;
    // Six blanks: four to fill node1 up to nine characters, two between columns. Counting bytes
    // would give seven.
    EXPECT_NE(table.find("  node1      On"), std::string::npos) << table;
}

TEST(ScanFormatTest, PicksTheFormat) {
    const std::vector<ExportRow> rows = TwoRows();
    EXPECT_EQ(FormatScan(rows, OutputFormat::Table), FormatScanTable(rows));
    EXPECT_EQ(FormatScan(rows, OutputFormat::Csv), FormatListCsv(rows));
    EXPECT_EQ(FormatScan(rows, OutputFormat::Json), FormatListJson(rows));
}

} // namespace
} // namespace vornctl
