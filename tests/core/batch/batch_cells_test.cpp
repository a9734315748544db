/*
 * Fills one row of the batch table cell by cell with BatchCellText and compares the row as a
 * whole. The inputs are the planned row with its sending flag and its ending, the module's scan
 * record if it is listed, and the text of the change. The cases cover a waiting, a sending, a
 * failed and a confirmed row.
 */
#include "core/batch/batch_cells.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last byte is below 0x10 and has a letter digit, so the expected "0A" shows both zero padding
// and upper case.
constexpr MacAddress kMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x0A};

struct CellsRow {
    const char* name;
    std::optional<VORN_ModuleScanResponseType> listed;
    bool sending;
    std::optional<BatchEnding> ending;
    std::vector<std::string> cells; // in the order of kBatchColumns
};

class BatchCellsTest : public testing::TestWithParam<CellsRow> {};

TEST_P(BatchCellsTest, SayTheModuleItsChangeAndItsState) {
    const CellsRow& row = GetParam();
    BatchRow batchRow;
    batchRow.planned.mac = kMac;
    batchRow.sending = row.sending;
    batchRow.ending = row.ending;
    std::vector<std::string> cells;
    // Follows kBatchColumns, so a column that is added, dropped or moved changes the vector and
    // fails the comparison.
    for (const BatchColumn column : kBatchColumns) {
        cells.push_back(BatchCellText(column, batchRow, row.listed, "IP address: 10.0.0.2 -> 10.0.0.3"));
    }
    EXPECT_EQ(cells, row.cells);
}

// With no ending the state is "waiting" or "sending" by the flag, and the last cell stays empty;
// an ending supplies both its outcome and its message. "N/A" stands for an unlisted module and
// also for a listed one that lacks the value. A tab in a host name is shown as the four characters
// \x09, and the expected literal doubles the backslash so that the compiler does not read an
// escape there.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchCellsTest,
    testing::Values(CellsRow{"ListedAndWaiting",
                             RecordBuilder().Ip(Address(10, 0, 0, 2)).HostName("plc_1").Mac(kMac).Build(),
                             false,
                             std::nullopt,
                             {"02-00-00-00-00-0A", "10.0.0.2", "plc_1", "IP address: 10.0.0.2 -> 10.0.0.3",
                              "waiting", ""}},
                    CellsRow{"WithoutAHostNameSending",
                             RecordBuilder().Ip(Address(10, 0, 0, 2)).Mac(kMac).Build(),
                             true,
                             std::nullopt,
                             {"02-00-00-00-00-0A", "10.0.0.2", "N/A", "IP address: 10.0.0.2 -> 10.0.0.3",
                              "sending", ""}},
                    CellsRow{"NotListed",
                             std::nullopt,
                             false,
                             BatchEnding{ConfigureOutcome::NotSent, "no module with this MAC is listed", {}},
                             {"02-00-00-00-00-0A", "N/A", "N/A", "IP address: 10.0.0.2 -> 10.0.0.3",
                              "not sent", "no module with this MAC is listed"}},
                    CellsRow{"AControlCharacterInAHostName",
                             RecordBuilder().HostName("a\tb").Mac(kMac).Build(),
                             false,
                             BatchEnding{ConfigureOutcome::Confirmed, "done", {}},
                             {"02-00-00-00-00-0A", "N/A", "a\\x09b", "IP address: 10.0.0.2 -> 10.0.0.3",
                              "confirmed", "done"}}),
    [](const testing::TestParamInfo<CellsRow>& info) { return std::string(info.param.name); });

} // namespace
