/*
 * Checks the order of the module rows for a chosen column and direction, and how a click changes
 * that choice. Reset fixes the sort state and takes keys from the records given, Append adds the
 * key of one more record, and Before compares two rows by their positions. Equal keys fall back on
 * the position, so the order is total and an unstable sort still gives one result.
 * SortStateAfterClick works out the next state without needing any rows.
 */
#include "core/modules/row_order.h"

#include "core/modules/column_table.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr SortDirection kAscending = SortDirection::Ascending;
constexpr SortDirection kDescending = SortDirection::Descending;

using Record = VORN_ModuleScanResponseType;

struct BeforeCase {
    const char* name;
    int column;
    SortDirection direction;
    Record first;  // at position 0
    Record second; // at position 1
    // The expectation for Before(0, 1); the reverse question must get the opposite answer.
    bool firstGoesBefore;
};

Record Ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return RecordBuilder().Ip(Address(a, b, c, d)).Build();
}
Record Version(std::uint8_t major, std::uint8_t minor, std::uint16_t build) {
    return RecordBuilder().Version(major, minor, build).Build();
}
Record Type(const char* text) {
    return RecordBuilder().Type(text).Build();
}
Record Dhcp(std::uint8_t state) {
    return RecordBuilder().Dhcp(state).Build();
}
Record Mac(std::uint8_t last) {
    return RecordBuilder().Mac({0x00, 0x30, 0x11, 0xAA, 0xBB, last}).Build();
}
// Nothing reported, so its cells count as not available in whichever column is sorted.
const Record kNothing = RecordBuilder().Build();

const BeforeCase kBeforeCases[] = {
    {"AddressOrderNotTextOrder", kIpColumn, kAscending, Ip(10, 0, 0, 1), Ip(9, 1, 1, 1), false},
    {"AddressOrderLastComponent", kIpColumn, kAscending, Ip(10, 0, 0, 2), Ip(10, 0, 0, 10), true},
    {"AddressOrderDescending", kIpColumn, kDescending, Ip(9, 1, 1, 1), Ip(10, 0, 0, 1), false},
    {"AddressBeforeNotAvailable", kIpColumn, kAscending, kNothing, Ip(192, 168, 0, 1), false},
    {"NotAvailableFirstDescending", kIpColumn, kDescending, Ip(192, 168, 0, 1), kNothing, false},
    {"MaskByItsNumber", kSubnetMaskColumn, kAscending,
     RecordBuilder().SubnetMask(Address(255, 255, 255, 0)).Build(),
     RecordBuilder().SubnetMask(Address(255, 0, 0, 0)).Build(), false},
    {"DnsByItsNumber", kCellTextCount + 3, kAscending, RecordBuilder().Dns(Address(10, 0, 0, 9), 0).Build(),
     RecordBuilder().Dns(Address(9, 0, 0, 10), 0).Build(), false},
    {"VersionByMinor", kVersionColumn, kAscending, Version(1, 10, 0), Version(1, 9, 3), false},
    {"VersionBuildByNumber", kVersionColumn, kAscending, Version(2, 65, 614), Version(2, 65, 7), false},
    {"VersionMajorByNumber", kVersionColumn, kAscending, Version(10, 0, 1), Version(2, 5, 3), false},
    {"VersionBeforeNotAvailable", kVersionColumn, kAscending, kNothing, Version(0, 0, 0), false},
    {"VersionDescending", kVersionColumn, kDescending, Version(1, 9, 3), Version(1, 10, 0), false},
    {"DhcpText", kDhcpColumn, kAscending, Dhcp(1), Dhcp(0), false},
    {"NotAvailableBeforeOff", kDhcpColumn, kAscending, Dhcp(0), kNothing, false},
    {"MacByItsBits", kMacColumn, kAscending, Mac(0x0D), Mac(0x0C), false},
    {"MacDescending", kMacColumn, kDescending, Mac(0x0C), Mac(0x0D), false},
    {"CaseCounts", kTypeColumn, kAscending, Type("abc"), Type("ABC"), false},
    {"TypeThatLooksLikeAnAddress", kTypeColumn, kAscending, Type("0abc"), Type("1.2.3.4"), false},
    {"TypesAsAddressesInAddressOrder", kTypeColumn, kAscending, Type("10.0.0.1"), Type("9.0.0.1"), false},
    {"ProtocolInTextOrder", kCellTextCount + 2, kAscending, RecordBuilder().ProtocolVersion(1, 9).Build(),
     RecordBuilder().ProtocolVersion(1, 10).Build(), false},
    // Equal keys: the row that came first goes first, in either direction.
    {"EqualAddressesKeepTheirArrival", kIpColumn, kDescending, Ip(10, 0, 0, 1), Ip(10, 0, 0, 1), true},
    {"EqualTextsKeepTheirArrival", kTypeColumn, kDescending, Type("PROFIBUS DP"), Type("PROFIBUS DP"), true},
    {"TwoNotAvailableKeepTheirArrival", kVersionColumn, kAscending, kNothing, kNothing, true},
};

class RowOrderTest : public testing::TestWithParam<BeforeCase> {
protected:
    // The collation locale belongs to the whole process, so it is set before each case. CaseCounts
    // expects ABC before abc, which holds in the C locale but not in many language locales.
    void SetUp() override { std::setlocale(LC_COLLATE, "C"); }
};

TEST_P(RowOrderTest, OrdersBySortedColumn) {
    const BeforeCase& c = GetParam();
    const std::vector<Record> records{c.first, c.second};
    RowOrder order;
    order.Reset({c.column, c.direction}, records);
    EXPECT_EQ(order.Before(0, 1), c.firstGoesBefore);
    // Exactly one of two different rows goes first, even when their keys are equal, and no row
    // goes before itself. std::sort relies on such a strict order.
    EXPECT_EQ(order.Before(1, 0), !c.firstGoesBefore);
    EXPECT_FALSE(order.Before(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Pairs, RowOrderTest, testing::ValuesIn(kBeforeCases),
                         [](const testing::TestParamInfo<BeforeCase>& info) { return info.param.name; });

// Keys appended one by one order as those of a reset over the same records.
TEST(RowOrder, AppendedKeysOrderAsAReset) {
    // The fixed seed repeats the same records on each run. Few distinct values over 200 records
    // make many equal keys, so the arrival order is tested too.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> small(0, 3);
    std::vector<Record> records;
    for (int i = 0; i < 200; ++i) {
        RecordBuilder builder;
        // Zero is one of four equally likely draws, so about a quarter of the records lack the
        // address; type and version are left out at the same rate.
        if (small(random) != 0) {
            builder.Ip(Address(10, 0, static_cast<std::uint32_t>(small(random)), 0));
        }
        if (small(random) != 0) {
            // The second comparison draws anew: half of the types are the address, three eighths
            // 0abc and one eighth PROFIBUS.
            builder.Type(small(random) < 2 ? "1.2.3.4" : (small(random) < 3 ? "0abc" : "PROFIBUS"));
        }
        if (small(random) != 0) {
            builder.Version(2, static_cast<std::uint8_t>(small(random)), 7);
        }
        records.push_back(builder.Build());
    }
    for (const int column : {kIpColumn, kVersionColumn, kTypeColumn}) {
        for (const SortDirection direction : {kAscending, kDescending}) {
            RowOrder reset;
            reset.Reset({column, direction}, records);
            RowOrder appended;
            // A reset without records still sets the column and direction, which the appended keys
            // need; the first Append then stands at position 0.
            appended.Reset({column, direction}, {});
            for (const Record& record : records) {
                appended.Append(record);
            }
            std::vector<std::uint32_t> byReset(records.size());
            std::iota(byReset.begin(), byReset.end(), 0u);
            std::vector<std::uint32_t> byAppended = byReset;
            // Shuffling gives the two sorts different starting arrangements, so they can agree
            // only if ties are settled by position and not by where a row happened to stand.
            std::shuffle(byReset.begin(), byReset.end(), random);
            std::sort(byReset.begin(), byReset.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return reset.Before(a, b); });
            std::sort(byAppended.begin(), byAppended.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return appended.Before(a, b); });
            EXPECT_EQ(byReset, byAppended) << "column " << column;
        }
    }
}

struct ClickCase {
    const char* name;
    SortState before;
    int clicked;
    SortState after;
};

// A click on the sorted column reverses its direction. Another column starts ascending even if the
// old one was descending, so {6, descending} with a click on 0 gives {0, ascending}.
const ClickCase kClickCases[] = {
    {"SortedColumnFlipsToDescending", {0, kAscending}, 0, {0, kDescending}},
    {"SortedColumnFlipsBack", {0, kDescending}, 0, {0, kAscending}},
    {"OtherColumnStartsAscending", {0, kAscending}, 3, {3, kAscending}},
    {"OtherColumnAscendingAfterDescending", {6, kDescending}, 0, {0, kAscending}},
    {"MacFlips", {6, kAscending}, 6, {6, kDescending}},
};

class ClickRuleTest : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickRuleTest, GivesTheNextSortState) {
    const SortState after = SortStateAfterClick(GetParam().before, GetParam().clicked);
    EXPECT_EQ(after.column, GetParam().after.column);
    EXPECT_EQ(after.direction, GetParam().after.direction);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickRuleTest, testing::ValuesIn(kClickCases),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

} // namespace
