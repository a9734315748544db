/*
 * Tests how scan records become export rows: the fields of one row, the headings, the order of
 * rows and the warnings on each. A field is an optional text, so a value that was not reported is
 * empty rather than "N/A". The single-row tests go through RowOf and look at fields only; the
 * later ones pass several records with the station's networks to ExportRowsInAddressOrder. Those
 * identify modules by the last byte of the MAC.
 */
#include "core/modules/export_row.h"

#include "tests/core/modules/scan_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::optional<std::string>>;

// Copies the fields into a vector, so that they compare with a plain list of expected values; the
// warnings are not part of it.
Values ValuesOf(const ExportRow& row) {
    return Values(row.fields.begin(), row.fields.end());
}

ExportRow RowOf(const VORN_ModuleScanResponseType& record) {
    return ExportRowOf(record, {});
}

// A station on 192.168.0.1/24.
const StationNetworks kStation =
    std::vector<platform::StationInterface>{{Address(192, 168, 0, 1), Address(255, 255, 255, 0)}};

TEST(ExportRowTest, HeadingsAreTheListsColumnsThenFiveMoreAndTheWarnings) {
    // The export has its own headings for some columns: "Hostname" and "DNS1" here are "Host name"
    // and "DNS 1" in the list.
    EXPECT_EQ(ExportHeadings(),
              (std::vector<std::string>{"IP", "SN", "GW", "DHCP", "Version", "Type", "MAC", "Hostname",
                                        "Password", "Protocol", "DNS1", "DNS2", "Warnings"}));
}

TEST(ExportRowTest, JsonKeysAreDistinct) {
    const auto columns = ListColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The warnings are no column of the list, so their key needs a check of its own. A
        // repeated key in a JSON object would make many readers keep only one of the values.
        EXPECT_NE(columns[i].jsonKey, kWarningsJsonKey);
        for (std::size_t j = i + 1; j < columns.size(); ++j) {
            EXPECT_NE(columns[i].jsonKey, columns[j].jsonKey);
        }
    }
}

TEST(ExportRowTest, AModuleThatReportedEverythingShowsEveryValue) {
    EXPECT_EQ(ValuesOf(RowOf(FullRecord())),
              (Values{"192.168.0.10", "255.255.255.0", "192.168.0.1", "On", "2.05.300", "PROFIBUS DP",
                      "00-30-11-AA-BB-0C", "node1", "On", "1.10", "192.168.0.2", "0.0.0.0"}));
}

TEST(ExportRowTest, WhatAModuleDidNotReportIsNothing) {
    const ExportRow row = RowOf(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    // Starts with every field empty; only field 6, the MAC, is then filled.
    Values expected(kExportFieldCount);
    expected[6] = "02-00-00-00-00-01";
    EXPECT_EQ(ValuesOf(row), expected);
}

TEST(ExportRowTest, AReportedTextThatReadsNotAvailableIsAValue) {
    VORN_ModuleScanResponseType record = RecordBuilder().Type("N/A").Build();
    SetHostName(record, "N/A");
    const ExportRow row = RowOf(record);
    EXPECT_EQ(row.fields[5], "N/A");
    EXPECT_EQ(row.fields[7], "N/A");
}

TEST(ExportRowTest, PasswordProtectionIsOnOnlyForTheValueOn) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetPasswordEnabled(record, 0);
    EXPECT_EQ(RowOf(record).fields[8], "Off");
    // Anything but on must read "Off", even a value that is neither 0 nor 1.
    SetPasswordEnabled(record, 0xFF);
    EXPECT_EQ(RowOf(record).fields[8], "Off");
}

TEST(ExportRowTest, AnEmptyHostNameIsAValue) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "");
    EXPECT_EQ(RowOf(record).fields[7], "");
}

TEST(ExportRowTest, AHostNameFillingItsFieldIsReadNoFurther) {
    VORN_ModuleScanResponseType record = FullRecord();
    // FullRecord already reports a host name, so overwriting the bytes is enough and no flag has
    // to be set.
    std::memset(record.hostName, 'h', sizeof record.hostName);
    EXPECT_EQ(RowOf(record).fields[7], std::string(sizeof record.hostName, 'h'));
}

TEST(ExportRowTest, ProtocolVersionIsMajorDotMinor) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetProtocolVersion(record, 2, 5);
    // The minor number is not padded here, unlike the module's version, where 2, 5, 300 gives
    // "2.05.300".
    EXPECT_EQ(RowOf(record).fields[9], "2.5");
    SetProtocolVersion(record, 255, 255);
    EXPECT_EQ(RowOf(record).fields[9], "255.255");
}

// The address is set only when one is given, so nullopt makes a module that did not report its IP.
VORN_ModuleScanResponseType Module(std::uint8_t last, std::optional<std::uint32_t> ip) {
    RecordBuilder builder;
    builder.Mac({0x02, 0, 0, 0, 0, last});
    if (ip) {
        builder.Ip(*ip);
    }
    return builder.Build();
}

std::vector<std::string> MacsOf(const std::vector<ExportRow>& rows) {
    std::vector<std::string> macs;
    for (const ExportRow& row : rows) {
        // A row without a MAC gives "?" instead of being skipped, so the result still has one
        // entry for each row.
        macs.push_back(row.fields[6].value_or("?"));
    }
    return macs;
}

TEST(ExportRowTest, RowsComeInAddressOrderNotTextOrder) {
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(1, Address(10, 0, 0, 10)), Module(2, Address(9, 1, 1, 1)), Module(3, Address(10, 0, 0, 2)),
        Module(4, Address(255, 0, 0, 0)), Module(5, Address(0, 0, 0, 1)),
    };
    EXPECT_EQ(MacsOf(ExportRowsInAddressOrder(records, kStation)),
              (std::vector<std::string>{"02-00-00-00-00-05", "02-00-00-00-00-02", "02-00-00-00-00-03",
                                        "02-00-00-00-00-01", "02-00-00-00-00-04"}));
}

TEST(ExportRowTest, ModulesWithoutAnIpComeLastInArrivalOrder) {
    // Acts on the whole process, so comparisons that follow the locale go by character code from
    // here on.
    std::setlocale(LC_COLLATE, "C");
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(1, std::nullopt),         Module(2, Address(10, 0, 0, 2)), Module(3, std::nullopt),
        Module(4, Address(10, 0, 0, 2)), Module(5, Address(10, 0, 0, 1)),
    };
    EXPECT_EQ(MacsOf(ExportRowsInAddressOrder(records, kStation)),
              (std::vector<std::string>{"02-00-00-00-00-05", "02-00-00-00-00-02", "02-00-00-00-00-04",
                                        "02-00-00-00-00-01", "02-00-00-00-00-03"}));
}

TEST(ExportRowTest, NoRecordsGiveNoRows) {
    EXPECT_TRUE(ExportRowsInAddressOrder({}, kStation).empty());
}

TEST(ExportRowTest, EachRowCarriesTheWarningsOfItsOwnModule) {
    // Listed out of address order, so that a row that took another module's warnings would show.
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(1, Address(192, 168, 0, 30)),
        Module(2, Address(10, 0, 0, 1)),
        Module(3, Address(192, 168, 0, 30)),
        Module(4, Address(192, 168, 0, 1)),
    };
    const std::vector<ExportRow> rows = ExportRowsInAddressOrder(records, kStation);
    // Must hold before the rows are indexed below.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].fields[6], "02-00-00-00-00-02");
    EXPECT_EQ(rows[0].warnings, std::vector<ModuleWarning>{ModuleWarning::OutsideStationSubnets});
    EXPECT_EQ(rows[1].fields[6], "02-00-00-00-00-04");
    EXPECT_EQ(rows[1].warnings, std::vector<ModuleWarning>{ModuleWarning::StationAddress});
    EXPECT_EQ(rows[2].warnings, std::vector<ModuleWarning>{ModuleWarning::DuplicateIp});
    EXPECT_EQ(rows[3].warnings, std::vector<ModuleWarning>{ModuleWarning::DuplicateIp});
}

} // namespace
