/*
 * Checks how a scan record becomes a row of optional texts and how rows are ordered. ScanRowOf
 * fills one field per heading and leaves it without a value when the module did not report it,
 * which is kept apart from an empty text and from a reported "N/A". ScanRowsInAddressOrder does
 * this for a list of records and sorts them. The tests reach fields by their position, which
 * follows the headings: 5 is the type, 6 the MAC, 7 the host name.
 */
#include "scan_row.h"

#include "scan_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace vornctl {
namespace {

using Values = std::vector<std::optional<std::string>>;

// Copies a row into a vector, so that it can be compared with a plain list of expected values.
Values ValuesOf(const ScanRow& row) {
    return Values(row.begin(), row.end());
}

TEST(ScanRowTest, HeadingsAreTheListsColumnsThenFiveMore) {
    EXPECT_EQ(ScanHeadings(), (std::vector<std::string>{"IP", "SN", "GW", "DHCP", "Version", "Type", "MAC",
                                                        "Hostname", "Password", "Protocol", "DNS1", "DNS2"}));
}

TEST(ScanRowTest, JsonKeysAreDistinct) {
    // Compares each pair once. With two equal keys, one value would hide the other for many
    // readers of the JSON.
    for (std::size_t i = 0; i < kScanJsonKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kScanJsonKeys.size(); ++j) {
            EXPECT_NE(kScanJsonKeys[i], kScanJsonKeys[j]);
        }
    }
}

TEST(ScanRowTest, AModuleThatReportedEverythingShowsEveryValue) {
    EXPECT_EQ(ValuesOf(ScanRowOf(FullRecord())),
              (Values{"192.168.0.10", "255.255.255.0", "192.168.0.1", "On", "2.05.300", "PROFIBUS DP",
                      "00-30-11-AA-BB-0C", "node1", "On", "1.10", "192.168.0.2", "0.0.0.0"}));
}

TEST(ScanRowTest, WhatAModuleDidNotReportIsNothing) {
    const ScanRow row = ScanRowOf(RecordBuilder().Mac({0x02, 0, 0, 0, 0, 1}).Build());
    // Starts with every field empty; only the MAC at position 6 is then filled in.
    Values expected(kScanFieldCount);
    expected[6] = "02-00-00-00-00-01";
    EXPECT_EQ(ValuesOf(row), expected);
}

TEST(ScanRowTest, AReportedTextThatReadsNotAvailableIsAValue) {
    VORN_ModuleScanResponseType record = RecordBuilder().Type("N/A").Build();
    SetHostName(record, "N/A");
    const ScanRow row = ScanRowOf(record);
    // Has a value, unlike a type that was not reported, though both look alike once printed as
    // N/A.
    EXPECT_EQ(row[5], "N/A");
    EXPECT_EQ(row[7], "N/A");
}

TEST(ScanRowTest, PasswordProtectionIsOnOnlyForTheValueOn) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetPasswordEnabled(record, 0);
    EXPECT_EQ(ScanRowOf(record)[8], "Off");
    // Not zero, but not the value for on either: a test for non-zero would show On here.
    SetPasswordEnabled(record, 0xFF);
    EXPECT_EQ(ScanRowOf(record)[8], "Off");
}

TEST(ScanRowTest, AnEmptyHostNameIsAValue) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetHostName(record, "");
    EXPECT_EQ(ScanRowOf(record)[7], "");
}

TEST(ScanRowTest, AHostNameFillingItsFieldIsReadNoFurther) {
    VORN_ModuleScanResponseType record = FullRecord();
    // Leaves no terminating NUL in the field, so the reader has to stop at the field's size
    // instead of running into what follows it.
    std::memset(record.hostName, 'h', sizeof record.hostName);
    EXPECT_EQ(ScanRowOf(record)[7], std::string(sizeof record.hostName, 'h'));
}

TEST(ScanRowTest, ProtocolVersionIsMajorDotMinor) {
    VORN_ModuleScanResponseType record = FullRecord();
    SetProtocolVersion(record, 2, 5);
    // The minor number is not padded: 5 gives 2.5, not 2.05.
    EXPECT_EQ(ScanRowOf(record)[9], "2.5");
    SetProtocolVersion(record, 255, 255);
    EXPECT_EQ(ScanRowOf(record)[9], "255.255");
}

// Without an ip the builder is never given one, so the record counts as having no address, which
// is not the same as 0.0.0.0.
VORN_ModuleScanResponseType Module(std::uint8_t last, std::optional<std::uint32_t> ip) {
    RecordBuilder builder;
    builder.Mac({0x02, 0, 0, 0, 0, last});
    if (ip) {
        builder.Ip(*ip);
    }
    return builder.Build();
}

std::vector<std::string> MacsOf(const std::vector<ScanRow>& rows) {
    std::vector<std::string> macs;
    for (const ScanRow& row : rows) {
        // A row without a MAC shows up as "?" in the comparison, and the places of the others stay
        // right.
        macs.push_back(row[6].value_or("?"));
    }
    return macs;
}

TEST(ScanRowTest, RowsComeInAddressOrderNotTextOrder) {
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(1, Address(10, 0, 0, 10)), Module(2, Address(9, 1, 1, 1)), Module(3, Address(10, 0, 0, 2)),
        Module(4, Address(255, 0, 0, 0)), Module(5, Address(0, 0, 0, 1)),
    };
    EXPECT_EQ(MacsOf(ScanRowsInAddressOrder(records)),
              (std::vector<std::string>{"02-00-00-00-00-05", "02-00-00-00-00-02", "02-00-00-00-00-03",
                                        "02-00-00-00-00-01", "02-00-00-00-00-04"}));
}

TEST(ScanRowTest, ModulesWithoutAnIpComeLastInArrivalOrder) {
    std::setlocale(LC_COLLATE, "C");
    const std::vector<VORN_ModuleScanResponseType> records{
        Module(1, std::nullopt),         Module(2, Address(10, 0, 0, 2)), Module(3, std::nullopt),
        Module(4, Address(10, 0, 0, 2)), Module(5, Address(10, 0, 0, 1)),
    };
    EXPECT_EQ(MacsOf(ScanRowsInAddressOrder(records)),
              (std::vector<std::string>{"02-00-00-00-00-05", "02-00-00-00-00-02", "02-00-00-00-00-04",
                                        "02-00-00-00-00-01", "02-00-00-00-00-03"}));
}

TEST(ScanRowTest, NoRecordsGiveNoRows) {
    EXPECT_TRUE(ScanRowsInAddressOrder({}).empty());
}

} // namespace
} // namespace vornctl
