// The rows of the module list over its module table, apart from any widget: which modules are listed
// (one per answer, clones of a MAC each, none without a MAC), the warnings of each, the order of the rows by
// the sorted column, and which rows the filter shows. Rows are tied to their records by table positions.
// Answers come in batches: Add takes a record into the table at once, and its row waits until the batch is
// taken in, first after the shown rows (AppendBatch) and then at its place (MergeBatch), so that a view can
// be told of all the batch's rows at once; the next batch merges in time linear in the rows listed. Sorting
// keys are made once per row, the filter's text too, once a filter is set. It leaves to the model over it how
// rows are shown and told of. User-interface thread only.
//
// Watched (from BeginWatch until Clear), the rows are updated in place: an answer with the contents of a
// listed row is that row answering again; one with other contents replaces the record of the first row
// of its MAC that has not answered the scan under way (the module's settings changed), its row moving to
// its new place with the next batch; any other is a new row. What watching knows of each module
// (watch_state.h) marks its rows: greyed ones carry the warning NotAnswering, new ones are new until
// seen. Replacing a record makes every row's warnings again, once per batch.
#pragma once

#include "core/modules/cell_texts.h"
#include "core/modules/flat_key_map.h"
#include "core/modules/module_table.h"
#include "core/modules/module_warnings.h"
#include "core/modules/row_order.h"
#include "core/modules/sort_state.h"
#include "core/modules/watch_state.h"

#include <vorn/vorn.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using RowPosition = std::uint32_t;

class ListRows {
public:
    // Takes record unless it has no MAC (such as the program's own configure request, heard back: no
    // module) or the same answer is listed already; true when taken. Its row waits for the batch.
    bool Add(const VORN_ModuleScanResponseType& record);
    // Every record and row goes, and watching ends; the sort order, the filter and the station stay.
    void Clear();

    // Watching begins with the rows listed now (WatchState::Begin).
    void BeginWatch();
    [[nodiscard]] bool IsWatched() const { return watch.HasBegun(); }
    // A scan of the watch starts, or the one under way is over; the rows of modules that have just
    // stopped answering are greyed.
    void BeginWatchScan();
    void EndWatchScan();
    // The scan under way could not be sent (WatchState::CancelScan).
    void CancelWatchScan() { watch.CancelScan(); }
    // The user has seen the row: its module's rows are new no more. True when they were.
    bool MarkSeen(RowPosition position);
    [[nodiscard]] bool IsNew(RowPosition position) const { return watch.IsNew(MacOf(Record(position))); }
    [[nodiscard]] bool IsNotAnswering(RowPosition position) const;
    // Modules (MACs) not answering now.
    [[nodiscard]] int NotAnsweringCount() const { return watch.NotAnsweringCount(); }

    // The listed rows whose records were replaced since the last batch, each once; the waiting ones
    // get their new keys here, and every row its warnings again. The caller moves each of those it
    // gets: ShownRowOf, then Rekey, then Relist.
    [[nodiscard]] std::vector<RowPosition> TakeReplaced();
    // The row's sort key and filter text made again for its new record; its place is stale until Relist.
    void Rekey(RowPosition position);
    // Whether the filter shows the row, by its filter text.
    [[nodiscard]] bool IsShownByFilter(RowPosition position) const;
    // The row's place among the shown ones by the sort order: its own when shown, and where Relist
    // will put it when the filter shows it and it is not shown now.
    [[nodiscard]] std::size_t ShownPlaceOf(RowPosition position) const;
    // The listed row at its place among the rows again, and among the shown ones when the filter
    // shows it.
    void Relist(RowPosition position);

    // The rows that wait make the next batch: how many of them the filter shows.
    [[nodiscard]] std::size_t PrepareBatch();
    // The batch's shown rows stand after the shown rows from before, in their order among themselves.
    void AppendBatch();
    // Whether MergeBatch will move shown rows: false when the batch's shown rows stand at their places
    // already, after the others.
    [[nodiscard]] bool BatchMovesShownRows() const;
    // The batch's rows take their places among the others.
    void MergeBatch();
    // The rows of the last batch, by position, in the order they came (that of their records in
    // memory), and the rows taken in before it whose warnings changed with it (those greyed or not are
    // restyled ones: their warnings come with their look).
    [[nodiscard]] std::span<const RowPosition> LastBatch() const { return batch; }
    [[nodiscard]] std::span<const RowPosition> LastBatchRewarned() const { return batchRewarned; }
    // And the rows taken in before it whose look changed with it: greyed or not, new or not, replaced.
    [[nodiscard]] std::span<const RowPosition> LastBatchRestyled() const { return batchRestyled; }
    // Rows, or changes of rows taken in, wait for the batch.
    [[nodiscard]] bool HasWaitingRows() const {
        return listed < static_cast<RowPosition>(Table().Count()) || !rewarned.empty() || !restyled.empty() ||
               !replaced.empty();
    }

    // The rows the filter shows, in order, by position.
    [[nodiscard]] std::span<const RowPosition> Shown() const { return filter.empty() ? all : shown; }
    // The shown row of position; nothing when the filter hides it or it waits for its batch.
    [[nodiscard]] std::optional<std::size_t> ShownRowOf(RowPosition position) const;
    // The first shown row with mac (clones share one); nothing when none is shown.
    [[nodiscard]] std::optional<std::size_t> FirstShownRowOf(const MacAddress& mac) const;

    void SetSort(const SortState& sort);
    [[nodiscard]] const SortState& Sort() const { return order.Sort(); }

    // The filter as typed.
    void SetFilter(std::string_view filter);

    void SetStationNetworks(StationNetworks networks) { station = std::move(networks); }
    [[nodiscard]] const StationNetworks& Station() const { return station; }

    [[nodiscard]] const ModuleTable& Table() const { return table; }
    [[nodiscard]] const VORN_ModuleScanResponseType& Record(RowPosition position) const {
        return table.Records()[position];
    }
    // The text of the row's cell in a column of the column table, or in the warnings column.
    [[nodiscard]] std::string_view CellText(RowPosition position, int tableColumn, CellBuffer& buffer) const;
    // The row's warnings, in the order of kModuleWarnings.
    [[nodiscard]] std::vector<ModuleWarning> Warnings(RowPosition position) const;
    // The reasons of the row's warnings, one a line; empty for none.
    [[nodiscard]] std::string WarningsText(RowPosition position) const;
    [[nodiscard]] bool HasWarnings(RowPosition position) const { return warnings[position] != 0; }
    // Listed rows with a warning, those that wait for their batch included.
    [[nodiscard]] int WarningRowCount() const { return warningRows; }

private:
    // A new row for record, waiting for its batch.
    void AddRow(const VORN_ModuleScanResponseType& record);
    // Add while watched: true when a row or a change of one waits for the batch.
    bool AddWatched(const VORN_ModuleScanResponseType& record);
    void SetNotAnswering(const MacAddress& mac, bool notAnswering);
    // Every row's warnings made again from the records, after a record was replaced.
    void RewarnAll();
    [[nodiscard]] bool Before(RowPosition a, RowPosition b) const { return order.Before(a, b); }
    [[nodiscard]] bool Matches(RowPosition position) const;
    void SetWarnings(RowPosition position);
    // The warnings of a row listed before the one being added, which may change with it.
    void Rewarn(RowPosition position);
    // The filter texts of the rows that have none yet, while a filter is set.
    void MakeFilterTexts();

    ModuleTable table;
    RowOrder order;
    // Every listed row in order, and while a filter is set the ones it shows.
    std::vector<RowPosition> all;
    std::vector<RowPosition> shown;
    // The rows taken in so far; the positions after them wait for their batch.
    RowPosition listed = 0;
    std::vector<RowPosition> batch;
    // Where the batch's rows begin in all and shown, until they are merged.
    std::size_t allBefore = 0;
    std::size_t shownBefore = 0;
    // The listed rows whose warnings changed since the last batch, and with the last batch.
    std::vector<RowPosition> rewarned;
    std::vector<RowPosition> batchRewarned;
    // Likewise the listed rows whose look changed, and those whose records were replaced.
    std::vector<RowPosition> restyled;
    std::vector<RowPosition> batchRestyled;
    std::vector<RowPosition> replaced;
    // Per position: the warnings as bits of the ModuleWarning values, and the filter's text.
    std::vector<std::uint16_t> warnings;
    std::vector<std::string> filterTexts;
    int warningRows = 0;
    std::string filter; // in lower case
    StationNetworks station;
    ListedAddresses listedAddresses;
    // The first row listed with an address: the one to warn too when a second one reports it (the
    // first clone of a MAC is the table's oldest record with it).
    FlatKeyMap<std::uint32_t, RowPosition> firstWithIp;
    WatchState watch;
    // The scans of the watch so far, and per position the last of them that the row answered.
    std::uint32_t watchScans = 0;
    std::vector<std::uint32_t> answeredScan;
};
