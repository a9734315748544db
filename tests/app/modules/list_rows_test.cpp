/*
 * Drives ListRows through its batch cycle: Add leaves records waiting, PrepareBatch readies them,
 * AppendBatch shows them after the rows already there, and MergeBatch moves them to their sorted
 * places. The fixture's TakeIn runs the last three in that order. Results are read as column texts
 * or as row positions, which number the accepted records from 0 in the order they were added,
 * whatever the sort. Warnings that a new record brings to an earlier one are followed too, and
 * sorting and filtering are compared with a plain recomputation.
 */
#include "app/modules/list_rows.h"

#include "core/modules/column_table.h"
#include "tests/app/modules/list_rows_fixture.h"
#include "tests/app/modules/numbered_module.h"
#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The number sets only the MAC, so the same i with another address makes a clone, while equal
// arguments make a repeated answer.
VORN_ModuleScanResponseType Module(int i, std::uint32_t ip, const char* type = "PROFINET IO") {
    return RecordBuilder().Mac(MacNumber(i)).Ip(ip).Type(type).Build();
}

using ListRowsTest = ListRowsFixture;

TEST_F(ListRowsTest, ABatchStandsAfterTheShownRowsThenAtItsPlaces) {
    rows.Add(Module(1, Address(10, 0, 0, 5)));
    rows.Add(Module(2, Address(10, 0, 0, 1)));
    EXPECT_EQ(rows.PrepareBatch(), 2u);
    rows.AppendBatch();
    // Nothing was shown before this batch, so there is no row to move.
    EXPECT_FALSE(rows.BatchMovesShownRows());
    rows.MergeBatch();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.1", "10.0.0.5"}));

    rows.Add(Module(3, Address(10, 0, 0, 3)));
    rows.Add(Module(4, Address(10, 0, 0, 9)));
    EXPECT_TRUE(rows.HasWaitingRows());
    EXPECT_EQ(rows.Shown().size(), 2u) << "waiting rows are not shown before their batch";
    EXPECT_EQ(rows.PrepareBatch(), 2u);
    rows.AppendBatch();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.1", "10.0.0.5", "10.0.0.3", "10.0.0.9"}));
    EXPECT_TRUE(rows.BatchMovesShownRows());
    rows.MergeBatch();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.1", "10.0.0.3", "10.0.0.5", "10.0.0.9"}));
    EXPECT_FALSE(rows.HasWaitingRows());
    EXPECT_EQ(std::vector<RowPosition>(rows.LastBatch().begin(), rows.LastBatch().end()),
              (std::vector<RowPosition>{2, 3}));
    EXPECT_EQ(rows.ShownRowOf(2), 1u);
    EXPECT_EQ(rows.ShownRowOf(3), 3u);
}

// An answer heard again (a module on two interfaces) is no row; another module with the same MAC is
// a row of its own, and it warns the clone listed before, in a batch of its own too.
TEST_F(ListRowsTest, NoMacAndARepeatedAnswerAreNoRowButACloneIsOne) {
    EXPECT_TRUE(rows.Add(Module(1, Address(10, 0, 0, 1))));
    EXPECT_FALSE(rows.Add(Module(1, Address(10, 0, 0, 1))));
    EXPECT_FALSE(rows.Add(RecordBuilder().Ip(Address(10, 0, 0, 3)).Build()));
    TakeIn();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.1"}));
    EXPECT_EQ(rows.WarningRowCount(), 0);
    // Only one record was accepted, so position 5 does not exist and has no shown row.
    EXPECT_EQ(rows.ShownRowOf(5), std::nullopt);

    EXPECT_TRUE(rows.Add(Module(1, Address(10, 0, 0, 2))));
    TakeIn();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
    // Only the row from an earlier batch is listed; position 1 has the same warning but arrived
    // with this batch.
    EXPECT_EQ(std::vector<RowPosition>(rows.LastBatchRewarned().begin(), rows.LastBatchRewarned().end()),
              (std::vector<RowPosition>{0}));
    const std::string cloned(WarningReason(ModuleWarning::DuplicateMac));
    EXPECT_EQ(rows.WarningsText(0), cloned);
    EXPECT_EQ(rows.WarningsText(1), cloned);
    EXPECT_EQ(rows.FirstShownRowOf(MacNumber(1)), 0u);
}

// Whatever the batches, the sort and the filter, the rows shown are those a full sort and filter of
// every answer gives.
TEST_F(ListRowsTest, BatchesSortsAndFiltersGiveTheRowsOfAFullSortAndFilter) {
    std::mt19937 random(3250);
    std::uniform_int_distribution<int> small(0, 5);
    const char* types[] = {"PROFIBUS", "profinet", "DeviceNet", "1.2.3.4"};
    std::vector<VORN_ModuleScanResponseType> records;
    for (int i = 0; i < 300; ++i) {
        // The MACs all differ, so no record is refused as a repeat and a position equals the index
        // in records, which the expected list relies on. Only six addresses can occur, so many
        // rows tie in the address sort.
        records.push_back(Module(i, Address(10, 0, static_cast<std::uint32_t>(small(random)), 1),
                                 types[small(random) % 4]));
    }
    const std::vector<SortState> sorts{{kIpColumn, SortDirection::Descending},
                                       {kTypeColumn, SortDirection::Ascending},
                                       {kMacColumn, SortDirection::Descending}};
    // Going through these in order narrows the filter (prof to profi), widens it (to pro),
    // replaces it and empties it. They are in lower case because the comparison below lowers only
    // the row texts.
    const std::vector<std::string> filters{"", "prof", "profi", "pro", "10.0.3", "", "net"};
    std::size_t next = 0;
    for (std::size_t step = 0; next < records.size(); ++step) {
        const SortState& sort = sorts[step % sorts.size()];
        const std::string& filter = filters[step % filters.size()];
        // Sort and filter change before the new records are added, so they must rearrange the rows
        // already shown and then hold for the batch as well.
        rows.SetSort(sort);
        rows.SetFilter(filter);
        // Batches grow by three: step 0 adds nothing and so checks an empty list, then come 3, 6,
        // 9 and so on, until step 14 takes the last 27 records.
        for (std::size_t i = 0; i < step * 3 && next < records.size(); ++i) {
            rows.Add(records[next++]);
        }
        TakeIn();

        // The reference order is built afresh from the records added so far, so it carries nothing
        // over from earlier batches or sorts.
        RowOrder order;
        order.Reset(sort, std::span(records.data(), next));
        std::vector<RowPosition> expected;
        for (RowPosition p = 0; p < next; ++p) {
            std::string texts;
            for (int column = 0; column < kListColumnCount; ++column) {
                // The bar ends each cell, so a filter cannot match across two of them; none of the
                // filters contains a bar.
                texts += ColumnText(column, records[p]) + '|';
            }
            std::transform(texts.begin(), texts.end(), texts.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            });
            if (texts.find(filter) != std::string::npos) {
                expected.push_back(p);
            }
        }
        std::sort(expected.begin(), expected.end(),
                  [&](RowPosition a, RowPosition b) { return order.Before(a, b); });
        ASSERT_EQ(std::vector<RowPosition>(rows.Shown().begin(), rows.Shown().end()), expected)
            << "step " << step << " filter \"" << filter << "\"";
    }
}

TEST_F(ListRowsTest, ClearKeepsTheSortAndTheFilter) {
    rows.SetSort({kIpColumn, SortDirection::Descending});
    rows.SetFilter("PROFIBUS");
    rows.Add(Module(1, Address(10, 0, 0, 1), "PROFIBUS DP"));
    TakeIn();
    rows.Clear();
    EXPECT_TRUE(rows.Shown().empty());
    EXPECT_EQ(rows.Table().Count(), 0);
    // Clear also forgets the records, so the same module is accepted again instead of being
    // refused as a repeat.
    rows.Add(Module(1, Address(10, 0, 0, 1), "PROFIBUS DP"));
    rows.Add(Module(2, Address(10, 0, 0, 2), "DeviceNet"));
    rows.Add(Module(3, Address(10, 0, 0, 3), "PROFIBUS PA"));
    TakeIn();
    EXPECT_EQ(Shown(kIpColumn), (std::vector<std::string>{"10.0.0.3", "10.0.0.1"}));
}

// A second module on an address warns both, the one listed before in a batch of its own too.
TEST_F(ListRowsTest, ADuplicateAddressWarnsTheRowListedBefore) {
    rows.Add(Module(1, Address(10, 0, 0, 1)));
    TakeIn();
    EXPECT_FALSE(rows.HasWarnings(0));
    EXPECT_EQ(rows.WarningRowCount(), 0);
    rows.Add(Module(2, Address(10, 0, 0, 1)));
    TakeIn();
    EXPECT_EQ(std::vector<RowPosition>(rows.LastBatchRewarned().begin(), rows.LastBatchRewarned().end()),
              (std::vector<RowPosition>{0}));
    EXPECT_TRUE(rows.HasWarnings(0));
    EXPECT_TRUE(rows.HasWarnings(1));
    EXPECT_EQ(rows.WarningRowCount(), 2);
    EXPECT_EQ(rows.WarningsText(0), std::string(WarningReason(ModuleWarning::DuplicateIp)));
    rows.Add(Module(3, Address(10, 0, 0, 1)));
    // Positions 0 and 1 already had the duplicate address warning, so only the count changes, from
    // 2 to 3.
    TakeIn();
    EXPECT_TRUE(rows.LastBatchRewarned().empty()) << "the rows before were warned already";
    EXPECT_EQ(rows.WarningRowCount(), 3);
}

} // namespace
