/*
 * Covers the two steps that turn CSV text into a configure plan. ReadCsvRecords splits text into
 * numbered records and error messages, and CsvField quotes a single value for writing.
 * ParseConfigurePlan reads a heading and one module per line, and returns planned modules or
 * errors. The two treat errors differently: the CSV reader keeps the good records next to its
 * errors, while the plan reader is expected to give up every module as soon as one line is bad.
 */
#include "core/plan/configure_plan.h"

#include "core/csv/csv_records.h"
#include "core/modules/list_export.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr MacAddress kMacA{0x02, 0, 0, 0, 0, 0x0A};
constexpr MacAddress kMacB{0x02, 0, 0, 0, 0, 0x0B};

struct CsvCase {
    const char* name;
    std::string text;
    // Holds the records first and the error messages second; both can be filled at once. A record
    // is its line number, counted from 1, and its fields.
    CsvRead expected;
    // GoogleTest calls this to show the parameter, so a failure names the row instead of dumping
    // the bytes of the struct.
    friend void PrintTo(const CsvCase& row, std::ostream* out) { *out << row.name; }
};

class CsvRecordsTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvRecordsTest, ReadsTheRecords) {
    EXPECT_EQ(ReadCsvRecords(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRecordsTest,
    testing::ValuesIn(std::vector<CsvCase>{
        {"Plain", "a,b\nc,d\n", {{{1, {"a", "b"}}, {2, {"c", "d"}}}, {}}},
        {"NoLineFeedAtTheEnd", "a,b", {{{1, {"a", "b"}}}, {}}},
        {"CarriageReturns", "a,b\r\nc,d\r\n", {{{1, {"a", "b"}}, {2, {"c", "d"}}}, {}}},
        {"EmptyFields", ",b,\n", {{{1, {"", "b", ""}}}, {}}},
        {"BlanksAroundFieldsDropped", " a ,\tb\t\n", {{{1, {"a", "b"}}}, {}}},
        {"BlankLinesLeftOutButCounted", "a\n\n  \nb\n", {{{1, {"a"}}, {4, {"b"}}}, {}}},
        {"ByteOrderMark", "\xEF\xBB\xBFmac\n", {{{1, {"mac"}}}, {}}},
        {"QuotedCommaAndQuote", "\"a,\"\"b\"\" \",c\n", {{{1, {"a,\"b\" ", "c"}}}, {}}},
        {"QuotedWithBlanksOutside", " \"a\" ,b\n", {{{1, {"a", "b"}}}, {}}},
        {"QuotedEmpty", "\"\",b\n", {{{1, {"", "b"}}}, {}}},
        {"QuoteNotClosed",
         "a\n\"b,c\nd\n",
         {{{1, {"a"}}, {3, {"d"}}}, {"line 2: a quoted field is not closed"}}},
        {"TextAfterTheClosingQuote", "\"a\"b,c\n", {{}, {"line 1: text after the closing quote of field 1"}}},
        {"QuoteInsideAField",
         "a,b\"c\n",
         {{}, {"line 1: a quote inside field 2, which does not start with one"}}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvField("plain text"), "plain text");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    // A round trip: what CsvField writes, with its comma and its doubled quotes, must be read back
    // as the same single field.
    EXPECT_EQ(ReadCsvRecords(CsvField("a,\"b\"") + "\n").records.front().fields.front(), "a,\"b\"");
}

// Without the last argument the module has no change at all, which is what a line of empty cells
// must give.
PlannedModule Planned(std::size_t line, const MacAddress& mac, ConfigureChanges changes = {}) {
    return {line, mac, std::move(changes)};
}

struct PlanCase {
    const char* name;
    std::string text;
    // Holds the planned modules first and the error messages second. Each case here that expects
    // an error expects no module.
    PlanRead expected;
    friend void PrintTo(const PlanCase& row, std::ostream* out) { *out << row.name; }
};

class ConfigurePlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(ConfigurePlanTest, ReadsThePlan) {
    EXPECT_EQ(ParseConfigurePlan(GetParam().text), GetParam().expected);
}

// The changes that the row with all eight columns must give. The values have to match that row's
// text cell by cell.
ConfigureChanges EveryColumn() {
    ConfigureChanges changes;
    changes.ip = 0xC6120114;
    changes.subnetMask = 0xFFFE0000;
    changes.gateway = 0xC613FFFE;
    changes.dns1 = 0xC613FF01;
    changes.dns2 = 0;
    changes.hostName = "plc_20";
    changes.dhcp = DhcpSetting::Off;
    return changes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigurePlanTest,
    testing::ValuesIn(std::vector<PlanCase>{
        {"MacOnly", "mac\n02-00-00-00-00-0a\n", {{Planned(2, kMacA)}, {}}},
        {"EveryColumn",
         "mac,ip,mask,gateway,dns1,dns2,hostname,dhcp\n"
         "02-00-00-00-00-0A,198.18.1.20,255.254.0.0,198.19.255.254,198.19.255.1,0.0.0.0,plc_20,off\n",
         {{Planned(2, kMacA, EveryColumn())}, {}}},
        {"ColumnsInAnyOrderAndCase",
         "DHCP,Hostname,MAC\non,plc_1,02-00-00-00-00-0B\n",
         {{Planned(2, kMacB, {.hostName = "plc_1", .dhcp = DhcpSetting::On})}, {}}},
        {"EmptyCellsKeepTheValue",
         "mac,ip,hostname,dhcp\n02-00-00-00-00-0A,,,\n02-00-00-00-00-0B,198.18.0.11,,\n",
         {{Planned(2, kMacA), Planned(3, kMacB, {.ip = 0xC612000B})}, {}}},
        {"QuotedHostName",
         "mac,hostname\n02-00-00-00-00-0A,\"plc_1\"\n",
         {{Planned(2, kMacA, {.hostName = "plc_1"})}, {}}},
        {"AHostNameTheRuleWouldRefuseIsThePlansToCheck",
         "mac,hostname\n02-00-00-00-00-0A,plc-1\n",
         {{Planned(2, kMacA, {.hostName = "plc-1"})}, {}}},
        {"Empty", "", {{}, {"the plan is empty: it needs a heading line, such as mac,ip"}}},
        {"HeadingOnly", "mac,ip\n", {{}, {"the plan lists no module: it has a heading line only"}}},
        {"NoMacColumn",
         "ip,hostname\n198.18.0.1,a\n",
         {{}, {"line 1 (the heading): there is no column mac, which names the module of each line"}}},
        {"UnknownColumn",
         "mac,password\n02-00-00-00-00-0A,x\n",
         {{},
          {"line 1 (the heading): unknown column 'password'; the columns are mac, ip, mask, gateway, dns1, "
           "dns2, hostname and dhcp"}}},
        {"ColumnTwice", "mac,ip,IP\n", {{}, {"line 1 (the heading): the column ip is given twice"}}},
        {"EveryBadLineNamedAndNoModuleKept",
         "mac,ip,dhcp,hostname\n"
         "02-00-00-00-00-0A,198.18.0.256,yes,ok\n"
         ",198.18.0.1,on,ok\n"
         "02-00-00-00-00-0B,255.255.255.255,,ok\n"
         "00:30:11:AA:BB:CC,,,\n"
         "02-00-00-00-00-0A,198.18.0.1\n"
         "02-00-00-00-00-0A,,," +
             std::string(128, 'h') + "\n" + "02-00-00-00-00-0B,198.18.0.9,,\x01\n",
         {{},
          {"line 2: ip: '198.18.0.256' is not four decimal numbers from 0 to 255 joined by \".\"",
           "line 2: dhcp: on or off, not 'yes'", "line 3: mac: empty; each line names its module by its MAC",
           "line 4: ip: 255.255.255.255 cannot be sent: the protocol takes it for no address",
           "line 5: mac: '00:30:11:AA:BB:CC' is not a MAC address in the form 00-30-11-AA-BB-CC",
           "line 6: 2 fields, the heading has 4",
           "line 7: hostname: 128 characters do not fit the request, which carries at most 93"}}},
        {"LongestHostName",
         "mac,hostname\n02-00-00-00-00-0A," + std::string(93, 'h') + "\n",
         {{Planned(2, kMacA, {.hostName = std::string(93, 'h')})}, {}}},
        {"HostNameOneTooLong",
         "mac,hostname\n02-00-00-00-00-0A," + std::string(94, 'h') + "\n",
         {{}, {"line 2: hostname: 94 characters do not fit the request, which carries at most 93"}}},
        {"SemicolonSeparated",
         "mac;ip\n02-00-00-00-00-0A;198.18.0.1\n",
         {{}, {"the plan looks separated by ';': save it as CSV with ','"}}},
        {"SemicolonInACellOfACommaPlanIsTheReviewsToCheck",
         "mac,hostname\n02-00-00-00-00-0A,a;b\n",
         {{Planned(2, kMacA, {.hostName = "a;b"})}, {}}},
        {"Utf16LittleEndianWithByteOrderMark",
         std::string("\xFF\xFEm\0a\0c\0\n\0", 10),
         {{}, {"the plan looks like UTF-16 text: save it as CSV in UTF-8"}}},
        {"Utf16BigEndianWithByteOrderMark",
         std::string("\xFE\xFF\0m\0a\0c\0\n", 10),
         {{}, {"the plan looks like UTF-16 text: save it as CSV in UTF-8"}}},
        {"Utf16WithoutByteOrderMark",
         std::string("m\0a\0c\0\n\0", 8),
         {{}, {"the plan looks like UTF-16 text: save it as CSV in UTF-8"}}},
        {"CarriageReturnsAlone",
         "mac,ip\r02-00-00-00-00-0A,198.18.0.1\r",
         {{}, {"the plan's lines look ended by a carriage return alone: save it as CSV with line feeds"}}},
        {"AnUnreadableLineIsAnError",
         "mac\n\"02-00-00-00-00-0A\n02-00-00-00-00-0B\n",
         {{}, {"line 2: a quoted field is not closed"}}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
