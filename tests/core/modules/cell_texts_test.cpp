/*
 * Checks how a scan record turns into the texts of a list row: seven main cells from CellTexts and
 * further ones from ExtraCellTexts. Records come from RecordBuilder, which leaves a value
 * unreported until its setter is called, and such a value must read "N/A". Tables cover the usual
 * and the extreme values; separate tests cover a host name without a terminator and the column
 * layout that goes with the seven cells.
 */
#include "core/modules/cell_texts.h"

#include "core/modules/column_layout.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Texts = std::array<std::string, kCellTextCount>;

struct CellTextsCase {
    const char* name;
    VORN_ModuleScanResponseType record;
    Texts expected;
};

// Returns the builder rather than a record, so that a row can override one value before Build, as
// the DHCP rows do.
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

// Fills the whole field and so leaves no terminating zero, which shows whether the reader stops at
// the field's size.
VORN_ModuleScanResponseType TypeFillingItsField() {
    VORN_ModuleScanResponseType record = RecordBuilder().Build();
    std::memset(record.fbType, 'T', sizeof record.fbType);
    // The memset goes round the builder, so the valid flag has to be set by hand; without it the
    // cell would read "N/A".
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

class CellTextsTest : public testing::TestWithParam<CellTextsCase> {};

TEST_P(CellTextsTest, ShowsEachValueOrNotAvailable) {
    EXPECT_EQ(CellTexts(GetParam().record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, CellTextsTest, testing::ValuesIn(kCellTextsCases),
                         [](const testing::TestParamInfo<CellTextsCase>& info) { return info.param.name; });

struct ExtraCellTextsCase {
    const char* name;
    VORN_ModuleScanResponseType record;
    std::array<std::string, kExtraCellTextCount> expected;
};

// The protocol version is major, dot, minor, as in "1.12". A reported empty host name gives an
// empty cell, which keeps it apart from one that was not reported.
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
    EXPECT_EQ(ExtraCellTexts(GetParam().record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ExtraCellTextsTest, testing::ValuesIn(kExtraCellTextsCases),
                         [](const testing::TestParamInfo<ExtraCellTextsCase>& info) {
                             return info.param.name;
                         });

// The host name is the first extra cell, hence index 0. With no terminator in the field, the text
// must end after VORN_TEXT_SIZE characters.
TEST(ExtraCellTexts, HostNameFillingItsFieldIsReadNoFurther) {
    VORN_ModuleScanResponseType record = RecordBuilder().Build();
    std::memset(record.hostName, 'h', sizeof record.hostName);
    record.hostNameValid = 1;
    EXPECT_EQ(ExtraCellTexts(record)[0], std::string(VORN_TEXT_SIZE, 'h'));
}

TEST(CellTexts, ModuleListLayoutDescribesTheSevenColumnsInOrder) {
    const std::vector<ColumnLayoutEntry> columns = ParseColumnLayout(kModuleListColumnLayout);
    // An ASSERT, because the lines below index into the vector and would read outside it if the
    // layout were shorter.
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(kCellTextCount));
    EXPECT_EQ(columns[kIpColumn].heading, "IP");
    EXPECT_EQ(columns[kMacColumn].heading, "MAC");
    EXPECT_EQ(columns[kMacColumn].width, 115);
}

} // namespace
