/*
 * Compares the exported module list with exact CSV and JSON texts and checks how a file name
 * selects between the two. ExportRowOf joins a scan record with its warnings, and FormatListCsv or
 * FormatListJson turns the rows into one text. ListFileFormatOf derives the format from the file
 * name, and FormatList hands the rows to the matching formatter.
 */
#include "core/modules/list_export.h"

#include "tests/core/modules/scan_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The full module with two warnings, and one that reported its MAC and a field-bus type with awkward
// bytes only.
std::vector<ExportRow> TwoRows() {
    // The second type holds a comma and quotes for the CSV quoting, a tab as control character,
    // and the lone byte E9, which both formats must write as the UTF-8 bytes C3 A9.
    return {ExportRowOf(FullRecord(), {ModuleWarning::DuplicateIp, ModuleWarning::InvalidMask}),
            ExportRowOf(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Type("a,\"b\"\t\xE9").Build(), {})};
}

// A quoted field doubles its inner quotes, so a,"b" starts as "a,""b"" in the file. The tab is
// written as \x09 here but as \t in JSON. A module without warnings still gets its last field,
// which leaves the line ending in a comma.
TEST(ListCsvTest, QuotesFieldsWithCommasOrQuotesAndEndsWithTheWarnings) {
    EXPECT_EQ(
        FormatListCsv(TwoRows()),
        "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n"
        "192.168.0.10,255.255.255.0,192.168.0.1,On,2.05.300,PROFIBUS DP,00-30-11-AA-BB-0C,node1,On,1.10,"
        "192.168.0.2,0.0.0.0,duplicate-ip invalid-mask\n"
        "N/A,N/A,N/A,N/A,N/A,\"a,\"\"b\"\"\\x09\xC3\xA9\",02-00-00-00-00-01,N/A,N/A,N/A,N/A,N/A,\n");
}

TEST(ListCsvTest, ALineBreakInATextStaysOnItsLine) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "two\r\nlines");
    const std::vector<ExportRow> rows{ExportRowOf(record, {})};
    const std::string csv = FormatListCsv(rows);
    // One line end belongs to the headings and one to the single row; a raw break from the host
    // name would raise the count.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2) << csv;
    EXPECT_NE(csv.find(",two\\x0D\\x0Alines,"), std::string::npos) << csv;
}

TEST(ListCsvTest, NoModulesGiveTheHeadingsAlone) {
    EXPECT_EQ(FormatListCsv({}),
              "IP,SN,GW,DHCP,Version,Type,MAC,Hostname,Password,Protocol,DNS1,DNS2,Warnings\n");
}

// Missing values are null without quotes, which keeps them distinct from a reported text, while
// missing warnings are an empty array. The comma stands between objects but not after the last, as
// JSON demands.
TEST(ListJsonTest, OneObjectPerModuleWithNullForWhatWasNotReported) {
    EXPECT_EQ(
        FormatListJson(TwoRows()),
        "[\n"
        "  {\"ip\": \"192.168.0.10\", \"subnetMask\": \"255.255.255.0\", \"gateway\": \"192.168.0.1\", "
        "\"dhcp\": true, \"moduleVersion\": \"2.05.300\", \"fbType\": \"PROFIBUS DP\", "
        "\"mac\": \"00-30-11-AA-BB-0C\", \"hostName\": \"node1\", \"passwordProtection\": true, "
        "\"protocolVersion\": \"1.10\", \"dns1\": \"192.168.0.2\", \"dns2\": \"0.0.0.0\", "
        "\"warnings\": [\"duplicate-ip\", \"invalid-mask\"]},\n"
        "  {\"ip\": null, \"subnetMask\": null, \"gateway\": null, \"dhcp\": null, \"moduleVersion\": null, "
        "\"fbType\": \"a,\\\"b\\\"\\t\xC3\xA9\", \"mac\": \"02-00-00-00-00-01\", \"hostName\": null, "
        "\"passwordProtection\": null, \"protocolVersion\": null, \"dns1\": null, \"dns2\": null, "
        "\"warnings\": []}\n"
        "]\n");
}

struct SwitchCase {
    const char* name;
    std::uint8_t value;
    const char* json;
};

// A reported byte that is neither 0 nor 1 gives false, not null, because null is kept for values
// that were not reported.
const SwitchCase kSwitchCases[] = {
    {"On", 1, "true"},
    {"Off", 0, "false"},
    {"Neither", 0xFF, "false"},
};

class ListJsonSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(ListJsonSwitchTest, DhcpAndPasswordProtectionAreTrueOnlyForOn) {
    VORN_ModuleScanResponseType record = FullRecord();
    record.dhcp = GetParam().value;
    SetPasswordEnabled(record, GetParam().value);
    const std::vector<ExportRow> rows{ExportRowOf(record, {})};
    const std::string json = FormatListJson(rows);
    // The searched text includes the comma after the value, so the whole value has to match and
    // not just its beginning.
    EXPECT_NE(json.find("\"dhcp\": " + std::string(GetParam().json) + ","), std::string::npos) << json;
    EXPECT_NE(json.find("\"passwordProtection\": " + std::string(GetParam().json) + ","), std::string::npos)
        << json;
}

INSTANTIATE_TEST_SUITE_P(Values, ListJsonSwitchTest, testing::ValuesIn(kSwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST(ListJsonTest, EscapesHostNamesToo) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "q\"\\\x01\xFF");
    const std::vector<ExportRow> rows{ExportRowOf(record, {})};
    EXPECT_NE(FormatListJson(rows).find("\"hostName\": \"q\\\"\\\\\\u0001\xC3\xBF\","), std::string::npos);
}

TEST(ListJsonTest, NoModulesGiveAnEmptyArray) {
    EXPECT_EQ(FormatListJson({}), "[]\n");
}

struct FileNameCase {
    const char* name;
    const char* fileName;
    // Empty when the name selects no format.
    std::optional<ListFileFormat> format;
};

// The name's end decides, whatever its letter case, so plant.csv.bak selects nothing while .csv by
// itself is enough. The two characters of "sv" are fewer than an extension has, so a comparison
// from the end must check the length first.
const FileNameCase kFileNameCases[] = {
    {"Csv", "/home/t/plant.csv", ListFileFormat::Csv},
    {"CsvUpperCase", "PLANT.CSV", ListFileFormat::Csv},
    {"Json", "plant.json", ListFileFormat::Json},
    {"JsonMixedCase", "plant.Json", ListFileFormat::Json},
    {"NoExtension", "plant", std::nullopt},
    {"OtherExtension", "plant.txt", std::nullopt},
    {"ExtensionAlone", ".csv", ListFileFormat::Csv},
    {"ExtensionInsideTheName", "plant.csv.bak", std::nullopt},
    {"ShorterThanAnExtension", "sv", std::nullopt},
};

class ListFileFormatTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(ListFileFormatTest, FollowsTheExtension) {
    EXPECT_EQ(ListFileFormatOf(GetParam().fileName), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Names, ListFileFormatTest, testing::ValuesIn(kFileNameCases),
                         [](const testing::TestParamInfo<FileNameCase>& info) { return info.param.name; });

TEST(ListFormatTest, PicksTheFormat) {
    const std::vector<ExportRow> rows = TwoRows();
    EXPECT_EQ(FormatList(rows, ListFileFormat::Csv), FormatListCsv(rows));
    EXPECT_EQ(FormatList(rows, ListFileFormat::Json), FormatListJson(rows));
}

} // namespace
