/*
 * Checks the table that describes the list's columns and the functions that read a record through
 * it. ColumnText gives the text to show for a column number, while ReportedText gives nothing for
 * a value that was not reported. Numbers from 0 up to kCellTextCount are the main columns, and
 * those from there up to kListColumnCount are the further ones. The tests also compare the table
 * with the layout string made from it, so that the order of columns stays the same in both.
 */
#include "core/modules/column_table.h"

#include "core/modules/column_layout.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Texts = std::array<std::string, kCellTextCount>;
using ExtraTexts = std::array<std::string, kExtraCellTextCount>;

// Reads count columns in a row, starting at column first, so that a whole record can be compared
// with one expected array. TextsFrom<kCellTextCount>(0, record) covers the main columns, and
// starting at kCellTextCount covers the further ones.
template <std::size_t count>
std::array<std::string, count> TextsFrom(int first, const VORN_ModuleScanResponseType& record) {
    std::array<std::string, count> texts;
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = ColumnText(first + static_cast<int>(i), record);
    }
    return texts;
}

struct CellTextsCase {
    const char* name;
    VORN_ModuleScanResponseType record;
    Texts expected;
};

// Still a builder, so that a row can change a single value and keep the others.
RecordBuilder EveryFlag() {
    return RecordBuilder()
        .Ip(Address(192, 168, 0, 10))
        .SubnetMask(Address(255, 255, 255, 0))
        .Gateway(Address(192, 168, 0, 1))
        .Dhcp(1)
        .Version(2, 5, 300)
        .Type("PROFIBUS DP")
        .Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C});
}

// Gives a type text that has no terminating zero, so the field's size is the only thing that can
// end it.
VORN_ModuleScanResponseType TypeFillingItsField() {
    VORN_ModuleScanResponseType record = RecordBuilder().Build();
    std::memset(record.fbType, 'T', sizeof record.fbType);
    // Needed because writing to the field directly does not mark the value as reported.
    record.fbTypeValid = 1;
    return record;
}

const CellTextsCase kCellTextsCases[] = {
    {"EveryFlag",
     EveryFlag().Build(),
     {"192.168.0.10", "255.255.255.0", "192.168.0.1", "On", "2.05.300", "PROFIBUS DP", "00-30-11-AA-BB-0C"}},
    {"DhcpOff",
     EveryFlag().Dhcp(0).Build(),
     {"192.168.0.10", "255.255.255.0", "192.168.0.1", "Off", "2.05.300", "PROFIBUS DP", "00-30-11-AA-BB-0C"}},
    {"DhcpNeither",
     EveryFlag().Dhcp(0xFF).Build(),
     {"192.168.0.10", "255.255.255.0", "192.168.0.1", "Off", "2.05.300", "PROFIBUS DP", "00-30-11-AA-BB-0C"}},
    {"OnlyMacValid",
     RecordBuilder().Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, 0x0C}).Build(),
     {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "00-30-11-AA-BB-0C"}},
    {"NothingReported", RecordBuilder().Build(), {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}},
    {"OwnConfigureRequestEchoed",
     RecordBuilder()
         .Ip(Address(198, 51, 100, 7))
         .SubnetMask(Address(255, 255, 255, 0))
         .Gateway(Address(198, 51, 100, 1))
         .Dhcp(0)
         .Build(),
     {"198.51.100.7", "255.255.255.0", "198.51.100.1", "Off", "N/A", "N/A", "N/A"}},
    {"ExtremeValues",
     RecordBuilder()
         .Ip(0xFFFFFFFFu)
         .SubnetMask(0)
         .Gateway(Address(128, 0, 0, 1))
         .Version(255, 255, 65535)
         .Type("")
         .Mac({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
         .Build(),
     {"255.255.255.255", "0.0.0.0", "128.0.0.1", "N/A", "255.255.65535", "", "FF-FF-FF-FF-FF-FF"}},
    {"VersionMinorWithTwoDigits",
     RecordBuilder().Version(1, 10, 0).Build(),
     {"N/A", "N/A", "N/A", "N/A", "1.10.0", "N/A", "N/A"}},
    {"TypeFillingItsField",
     TypeFillingItsField(),
     {"N/A", "N/A", "N/A", "N/A", "N/A", std::string(VORN_TEXT_SIZE, 'T'), "N/A"}},
};

class ColumnTextsTest : public testing::TestWithParam<CellTextsCase> {};

TEST_P(ColumnTextsTest, ShowsEachValueOrNotAvailable) {
    EXPECT_EQ(TextsFrom<kCellTextCount>(0, GetParam().record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ColumnTextsTest, testing::ValuesIn(kCellTextsCases),
                         [](const testing::TestParamInfo<CellTextsCase>& info) { return info.param.name; });

struct ExtraCellTextsCase {
    const char* name;
    VORN_ModuleScanResponseType record;
    ExtraTexts expected;
};

// Password follows the same pattern as DHCP: 1 reads "On", while 0 and 0xFF both read "Off". The
// two DNS addresses fill separate columns.
const ExtraCellTextsCase kExtraCellTextsCases[] = {
    {"EveryValue",
     RecordBuilder()
         .HostName("plc-hall-3")
         .PasswordEnabled(1)
         .ProtocolVersion(1, 12)
         .Dns(Address(10, 0, 0, 53), Address(10, 0, 1, 53))
         .Build(),
     {"plc-hall-3", "On", "1.12", "10.0.0.53", "10.0.1.53"}},
    {"PasswordOff", RecordBuilder().PasswordEnabled(0).Build(), {"N/A", "Off", "N/A", "N/A", "N/A"}},
    {"PasswordNeither", RecordBuilder().PasswordEnabled(0xFF).Build(), {"N/A", "Off", "N/A", "N/A", "N/A"}},
    {"EmptyHostName", RecordBuilder().HostName("").Build(), {"", "N/A", "N/A", "N/A", "N/A"}},
    {"NothingReported", RecordBuilder().Build(), {"N/A", "N/A", "N/A", "N/A", "N/A"}},
};

class ExtraCellTextsTest : public testing::TestWithParam<ExtraCellTextsCase> {};

TEST_P(ExtraCellTextsTest, ShowsEachValueOrNotAvailable) {
    // The template argument is the number of columns and the first function argument is where they
    // start; here they start right after the main columns.
    EXPECT_EQ(TextsFrom<kExtraCellTextCount>(kCellTextCount, GetParam().record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ExtraCellTextsTest, testing::ValuesIn(kExtraCellTextsCases),
                         [](const testing::TestParamInfo<ExtraCellTextsCase>& info) {
                             return info.param.name;
                         });

TEST(ExtraCellTexts, HostNameFillingItsFieldIsReadNoFurther) {
    VORN_ModuleScanResponseType record = RecordBuilder().Build();
    std::memset(record.hostName, 'h', sizeof record.hostName);
    record.hostNameValid = 1;
    // kCellTextCount is the number of the first further column, which holds the host name.
    EXPECT_EQ(ColumnText(kCellTextCount, record), std::string(VORN_TEXT_SIZE, 'h'));
}

TEST(ColumnTable, ModuleListLayoutDescribesTheSevenShownColumnsInOrder) {
    // Fixes the exact string, widths included; the loop below then parses it back and compares
    // only the headings with the table.
    EXPECT_EQ(ModuleListColumnLayout(), "IP,90;SN,90;GW,90;DHCP,50;Version,50;Type,114;MAC,115");
    const std::vector<ColumnLayoutEntry> columns = ParseColumnLayout(ModuleListColumnLayout());
    // Stops the test on a wrong count, since the loop would otherwise index past the end of
    // columns.
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(kCellTextCount));
    for (int column = 0; column < kCellTextCount; ++column) {
        EXPECT_EQ(columns[static_cast<std::size_t>(column)].heading, ListColumnAt(column).heading);
    }
}

TEST(ColumnTable, FurtherColumnsAreHiddenAndHeadedAsTheListShowsThem) {
    std::vector<std::string_view> headings;
    for (int column = kCellTextCount; column < kListColumnCount; ++column) {
        EXPECT_FALSE(ListColumnAt(column).shownByDefault);
        headings.push_back(ListColumnAt(column).heading);
    }
    // The vector stands in its own parentheses because the preprocessor would take the commas
    // within its braces as separators of macro arguments.
    EXPECT_EQ(headings,
              (std::vector<std::string_view>{"Host name", "Password", "Protocol", "DNS 1", "DNS 2"}));
}

// What reads "N/A" because the module did not report it is nothing; a reported text that reads "N/A"
// is a value.
TEST(ColumnTable, ReportedTextFollowsTheColumnsFlag) {
    const VORN_ModuleScanResponseType record = RecordBuilder().Type("N/A").Ip(Address(10, 0, 0, 1)).Build();
    // The type was reported and happens to read "N/A", so it is returned as a value; the gateway
    // below was not reported and gives nullopt.
    EXPECT_EQ(ReportedText(kTypeColumn, record), "N/A");
    EXPECT_EQ(ReportedText(kIpColumn, record), "10.0.0.1");
    EXPECT_EQ(ReportedText(kGatewayColumn, record), std::nullopt);
    // One past the last column. A column number out of range gives nullopt here and an empty text
    // from ColumnText, not "N/A".
    EXPECT_EQ(ReportedText(kListColumnCount, record), std::nullopt);
    EXPECT_EQ(ColumnText(-1, record), "");
}

} // namespace
