/*
 * Keeps module records at fixed positions in order of arrival and shows them through all and
 * shown, lists of positions sorted by Before. Add stores a record and updates duplicate warnings
 * at once, but its row joins the lists only through PrepareBatch, AppendBatch and MergeBatch, in
 * that order; positions below listed have joined. Changes to listed rows gather in rewarned and
 * restyled until PrepareBatch takes them over. While watching, Add may replace a record in place;
 * TakeReplaced then renews the warnings, and Rekey followed by Relist moves a listed row to its
 * new place.
 */
#include "app/modules/list_rows.h"

#include "app/modules/row_filter.h"
#include "core/modules/column_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Whether the sorted rows from `from` on belong among the sorted rows before them.
template <typename Before>
bool TailMoves(const std::vector<RowPosition>& rows, std::size_t from, Before before) {
    // Both parts are sorted, so the tail's first row against the last row before it settles the
    // question.
    return from > 0 && from < rows.size() && before(rows[from], rows[from - 1]);
}

template <typename Before> void MergeTail(std::vector<RowPosition>& rows, std::size_t from, Before before) {
    if (TailMoves(rows, from, before)) {
        std::inplace_merge(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end(),
                           before);
    }
}

constexpr std::uint16_t kNotAnsweringBit = 1u << static_cast<int>(ModuleWarning::NotAnswering);

} // namespace

// False means that the rows are as they were, so there is nothing to show.
bool ListRows::Add(const VORN_ModuleScanResponseType& record) {
    if (record.macValid == 0) {
        return false;
    }
    if (watch.HasBegun()) {
        return AddWatched(record);
    }
    if (table.Add(record) == AddResult::Dropped) {
        return false;
    }
    AddRow(record);
    return true;
}

// The record must be the last one in table. The lists filled here are indexed by position and have
// to grow in step with it, before any warning is set.
void ListRows::AddRow(const VORN_ModuleScanResponseType& record) {
    const auto position = static_cast<RowPosition>(table.Count() - 1);
    order.Append(record);
    warnings.push_back(0);
    answeredScan.push_back(watchScans);
    std::optional<RowPosition> rewarn;
    // The count includes this record. From the third module on, the earlier ones with the address
    // have their warning already.
    if (const int listedWithIp = listedAddresses.Add(record); listedWithIp == 1) {
        firstWithIp.TryEmplace(record.ip, position);
    } else if (listedWithIp == 2) {
        // The module listed before with this address has become a duplicate too.
        rewarn = *firstWithIp.Find(record.ip);
    }
    if (listedAddresses.CountOfMac(MacOf(record)) == 2) {
        // And so has the first clone of this MAC, which may be that same module.
        const RowPosition firstClone = static_cast<RowPosition>(*table.PositionOf(MacOf(record)));
        // With A at address 1 and B at address 2 listed, a clone of A at address 2 changes both: B
        // for the address, A for the MAC. When both are one row, it is warned once.
        if (rewarn && *rewarn != firstClone) {
            Rewarn(*rewarn);
        }
        rewarn = firstClone;
    }
    if (rewarn) {
        Rewarn(*rewarn);
    }
    // Reads the counts in listedAddresses, so it must follow their update above.
    SetWarnings(position);
}

// Finds the row that an answer belongs to: one that PositionOfSame gives, else the first clone of
// its MAC that has not answered in this scan, whose record it replaces, else a new row. When two
// listed clones both answer with changed records, the first answer takes the first row and the
// second answer the other.
bool ListRows::AddWatched(const VORN_ModuleScanResponseType& record) {
    const MacAddress mac = MacOf(record);
    const bool answersAgain = watch.Answered(mac);
    if (answersAgain) {
        SetNotAnswering(mac, false);
    }
    std::optional<std::size_t> answering = table.PositionOfSame(record);
    bool changed = answersAgain;
    if (!answering) {
        for (const std::size_t position : table.PositionsOf(mac)) {
            // A row that has answered in this scan stands for another clone; replacing it would
            // lose that module.
            if (answeredScan[position] != watchScans) {
                table.Replace(position, record);
                replaced.push_back(static_cast<RowPosition>(position));
                answering = position;
                changed = true;
                break;
            }
        }
    }
    if (answering) {
        // An unchanged answer is marked too, or a clone answering later could take over this row.
        answeredScan[*answering] = watchScans;
        return changed;
    }
    // Not listed yet, or a clone of a module that has answered this scan already.
    static_cast<void>(table.Add(record));
    AddRow(record);
    return true;
}

void ListRows::BeginWatch() {
    watch.Begin(table.Records());
    // Raising the number makes every row count as unanswered in the scan to come, without a pass
    // over answeredScan.
    ++watchScans;
}

void ListRows::BeginWatchScan() {
    for (const MacAddress& mac : watch.BeginScan()) {
        SetNotAnswering(mac, true);
    }
    ++watchScans;
}

void ListRows::EndWatchScan() {
    for (const MacAddress& mac : watch.EndScan()) {
        SetNotAnswering(mac, true);
    }
}

bool ListRows::MarkSeen(RowPosition position) {
    return watch.Seen(MacOf(Record(position)));
}

bool ListRows::IsNotAnswering(RowPosition position) const {
    return (warnings[position] & kNotAnsweringBit) != 0;
}

// Goes by MAC, so all clones of a module get or lose the warning together.
void ListRows::SetNotAnswering(const MacAddress& mac, bool notAnswering) {
    for (const std::size_t at : table.PositionsOf(mac)) {
        const auto position = static_cast<RowPosition>(at);
        const auto bits = static_cast<std::uint16_t>(notAnswering ? warnings[position] | kNotAnsweringBit
                                                                  : warnings[position] & ~kNotAnsweringBit);
        // Adds 1 when the row gets its first warning, takes 1 off when it loses its last, and else
        // leaves the count; it needs the old bits, so it comes before they are overwritten.
        warningRows += static_cast<int>(bits != 0) - static_cast<int>(warnings[position] != 0);
        warnings[position] = bits;
        // Restyled rows are told of and measured whole, their icon and warnings cell included.
        if (position < listed) {
            restyled.push_back(position);
        }
    }
}

std::vector<RowPosition> ListRows::TakeReplaced() {
    std::vector<RowPosition> taken = std::exchange(replaced, {});
    if (taken.empty()) {
        return taken;
    }
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    // All rows are judged anew, since a replaced record may have given up an address that another
    // row was a duplicate of.
    RewarnAll();
    // A waiting row takes its place with its batch: its new key is all it needs.
    std::erase_if(taken, [this](RowPosition position) {
        if (position < listed) {
            return false;
        }
        Rekey(position);
        return true;
    });
    restyled.insert(restyled.end(), taken.begin(), taken.end());
    // The listed rows returned here still have their old keys in order, until Rekey is called for
    // them.
    return taken;
}

void ListRows::Rekey(RowPosition position) {
    order.Replace(position, Record(position));
    // The texts may end before this position, as they are made only while a filter is set; a
    // missing one is later made from the new record.
    if (position < filterTexts.size()) {
        filterTexts[position] = RowFilterText(Record(position));
    }
}

bool ListRows::IsShownByFilter(RowPosition position) const {
    return filter.empty() || Matches(position);
}

// A binary search, valid only while Shown() is sorted by Before. For a row that is not shown it
// gives the place where the row would go.
std::size_t ListRows::ShownPlaceOf(RowPosition position) const {
    const std::span<const RowPosition> rows = Shown();
    return static_cast<std::size_t>(
        std::lower_bound(rows.begin(), rows.end(), position,
                         [this](RowPosition a, RowPosition b) { return Before(a, b); }) -
        rows.begin());
}

// Expects the row's new key to be set and every other row to be in order, so several rows are
// rekeyed and relisted one by one. The row is taken out first, as standing in its old place it
// would mislead the search.
void ListRows::Relist(RowPosition position) {
    std::erase(all, position);
    std::erase(shown, position);
    const auto before = [this](RowPosition a, RowPosition b) { return Before(a, b); };
    all.insert(std::lower_bound(all.begin(), all.end(), position, before), position);
    if (!filter.empty() && Matches(position)) {
        shown.insert(std::lower_bound(shown.begin(), shown.end(), position, before), position);
    }
}

void ListRows::RewarnAll() {
    listedAddresses.Clear();
    firstWithIp.Clear();
    const std::span<const VORN_ModuleScanResponseType> records = table.Records();
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (listedAddresses.Add(records[position]) == 1) {
            firstWithIp.TryEmplace(records[position].ip, static_cast<RowPosition>(position));
        }
    }
    // A second pass, because a row's duplicate may stand after it: the counts must cover every
    // record before any row is judged.
    for (RowPosition position = 0; position < static_cast<RowPosition>(records.size()); ++position) {
        const std::uint16_t before = warnings[position];
        SetWarnings(position);
        if (warnings[position] != before && position < listed) {
            rewarned.push_back(position);
        }
    }
}

// The filter is kept, so the rows that come next are filtered as before.
void ListRows::Clear() {
    table.Clear();
    order.Clear();
    all.clear();
    shown.clear();
    listed = 0;
    batch.clear();
    rewarned.clear();
    batchRewarned.clear();
    restyled.clear();
    batchRestyled.clear();
    replaced.clear();
    warnings.clear();
    filterTexts.clear();
    warningRows = 0;
    listedAddresses.Clear();
    firstWithIp.Clear();
    watch.Clear();
    answeredScan.clear();
}

// Gathers the rows not yet listed and returns how many of them the filter shows, leaving all and
// shown untouched.
std::size_t ListRows::PrepareBatch() {
    batch.clear();
    for (auto position = listed; position < static_cast<RowPosition>(table.Count()); ++position) {
        batch.push_back(position);
    }
    // Must come before the count, as Matches reads the text at each new position.
    MakeFilterTexts();
    // Emptied by the exchange, so changes from here on gather for the next batch.
    batchRewarned = std::exchange(rewarned, {});
    batchRestyled = std::exchange(restyled, {});
    if (filter.empty()) {
        return batch.size();
    }
    return static_cast<std::size_t>(
        std::count_if(batch.begin(), batch.end(), [this](RowPosition p) { return Matches(p); }));
}

// Puts the batch behind the old rows, sorted only within itself: old rows b, d and new rows c, a
// give b, d, a, c. Until MergeBatch makes that a, b, c, d, searches by place cannot be relied on.
void ListRows::AppendBatch() {
    allBefore = all.size();
    shownBefore = shown.size();
    all.insert(all.end(), batch.begin(), batch.end());
    const auto tail = all.begin() + static_cast<std::ptrdiff_t>(allBefore);
    std::sort(tail, all.end(), [this](RowPosition a, RowPosition b) { return Before(a, b); });
    if (!filter.empty()) {
        // Copied from the sorted tail, so the part added to shown is sorted too.
        std::copy_if(tail, all.end(), std::back_inserter(shown),
                     [this](RowPosition p) { return Matches(p); });
    }
    listed = static_cast<RowPosition>(table.Count());
}

// Has an answer only between AppendBatch and MergeBatch; afterwards the marks stand at the end and
// it is false.
bool ListRows::BatchMovesShownRows() const {
    const auto before = [this](RowPosition a, RowPosition b) { return Before(a, b); };
    return filter.empty() ? TailMoves(all, allBefore, before) : TailMoves(shown, shownBefore, before);
}

void ListRows::MergeBatch() {
    const auto before = [this](RowPosition a, RowPosition b) { return Before(a, b); };
    MergeTail(all, allBefore, before);
    MergeTail(shown, shownBefore, before);
    allBefore = all.size();
    shownBefore = shown.size();
}

std::optional<std::size_t> ListRows::ShownRowOf(RowPosition position) const {
    if (position >= listed) {
        return std::nullopt;
    }
    const std::span<const RowPosition> rows = Shown();
    const std::size_t place = ShownPlaceOf(position);
    // The search gives a place for a filtered-out row too, so the row found there must be this
    // very one.
    if (place == rows.size() || rows[place] != position) {
        return std::nullopt;
    }
    return place;
}

std::optional<std::size_t> ListRows::FirstShownRowOf(const MacAddress& mac) const {
    std::optional<std::size_t> first;
    for (const std::size_t position : table.PositionsOf(mac)) {
        if (const std::optional<std::size_t> row = ShownRowOf(static_cast<RowPosition>(position))) {
            // Clones share a MAC, and positions follow arrival rather than the sorting, so the
            // smallest row is sought.
            first = first ? std::min(*first, *row) : *row;
        }
    }
    return first;
}

void ListRows::SetSort(const SortState& sort) {
    // Comes first, as both sorts below go by the new order.
    order.Reset(sort, table.Records());
    const auto before = [this](RowPosition a, RowPosition b) { return Before(a, b); };
    std::sort(all.begin(), all.end(), before);
    std::sort(shown.begin(), shown.end(), before);
}

void ListRows::SetFilter(std::string_view text) {
    std::string lowered = LowerCaseFilter(text);
    if (lowered.empty()) {
        shown.clear();
        filter.clear();
        return;
    }
    // A filter that contains the one before shows some of the rows shown now; any other looks at all.
    const bool narrows = FilterNarrows(filter, lowered);
    // A copy, because shown is cleared before it is read. Either source is sorted already, so the
    // result needs no sorting.
    std::vector<RowPosition> from = narrows ? std::vector<RowPosition>(Shown().begin(), Shown().end()) : all;
    filter = std::move(lowered);
    // Must follow the assignment of filter, since it makes nothing while the filter is empty.
    MakeFilterTexts();
    shown.clear();
    std::copy_if(from.begin(), from.end(), std::back_inserter(shown),
                 [this](RowPosition p) { return Matches(p); });
}

std::string_view ListRows::CellText(RowPosition position, int tableColumn, CellBuffer& buffer) const {
    if (tableColumn != kWarningsColumn) {
        return ColumnTextView(tableColumn, Record(position), buffer);
    }
    // Every row's cell is one of the few texts of a set of warnings, each made once when first shown.
    static std::array<std::optional<std::string>, std::size_t{1} << kModuleWarnings.size()> texts;
    // The row's bits are the index: warnings with the enum values 0 and 2 give 1 + 4 = 5.
    std::optional<std::string>& text = texts[warnings[position]];
    if (!text) {
        text.emplace();
        for (const ModuleWarning warning : Warnings(position)) {
            *text += text->empty() ? "" : ", ";
            *text += WarningToken(warning);
        }
    }
    return *text;
}

std::vector<ModuleWarning> ListRows::Warnings(RowPosition position) const {
    std::vector<ModuleWarning> set;
    for (const ModuleWarning warning : kModuleWarnings) {
        if ((warnings[position] >> static_cast<int>(warning) & 1u) != 0) {
            set.push_back(warning);
        }
    }
    return set;
}

std::string ListRows::WarningsText(RowPosition position) const {
    return WarningReasonsText(Warnings(position));
}

// Needs a text at this position, so MakeFilterTexts must have run with a filter set since the row
// was added.
bool ListRows::Matches(RowPosition position) const {
    return RowFilterMatches(filterTexts[position], filter);
}

void ListRows::Rewarn(RowPosition position) {
    SetWarnings(position);
    // A waiting row is not noted, as it is shown for the first time with its batch.
    if (position < listed) {
        rewarned.push_back(position);
    }
}

void ListRows::SetWarnings(RowPosition position) {
    // Watching's own warning is no rule's: it stays as watching set it.
    auto bits = static_cast<std::uint16_t>(warnings[position] & kNotAnsweringBit);
    for (const ModuleWarning warning : ModuleWarningsOf(Record(position), listedAddresses, station)) {
        bits = static_cast<std::uint16_t>(bits | 1u << static_cast<int>(warning));
    }
    warningRows += static_cast<int>(bits != 0) - static_cast<int>(warnings[position] != 0);
    warnings[position] = bits;
}

void ListRows::MakeFilterTexts() {
    if (filter.empty()) {
        return;
    }
    // Goes on where the last call ended, so the first filter after a time without one catches up
    // on all rows.
    for (std::size_t position = filterTexts.size(); position < static_cast<std::size_t>(table.Count());
         ++position) {
        filterTexts.push_back(RowFilterText(Record(static_cast<RowPosition>(position))));
    }
}
