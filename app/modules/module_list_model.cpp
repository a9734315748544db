/*
 * Turns each change of ListRows into the notifications a Qt view needs, in the order Qt demands:
 * begin, change the rows, end. TakeInBatch takes answers from waiting to shown: replaced rows move
 * first, new rows are added at the end and merged into place, and changed looks are told last.
 * Reads go the other way: PositionOf turns a view row into a table position and TableColumnOf a
 * view column into a table column before ListRows gives the text.
 */
#include "app/modules/module_list_model.h"

#include "core/modules/column_table.h"
#include "core/modules/mac_text.h"

#include <QModelIndexList>

namespace {

QString FromLocal8Bit(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CModuleListModel::CModuleListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CModuleListModel::SetHeadings(const std::vector<std::string>& newHeadings) {
    beginResetModel();
    headings.clear();
    for (const std::string& heading : newHeadings) {
        headings.push_back(FromLocal8Bit(heading));
    }
    // The further columns and the warnings column are counted from the end, so fewer than
    // kOptionalColumnCount headings would make this negative.
    layoutColumns = static_cast<int>(headings.size()) - kOptionalColumnCount;
    endResetModel();
}

bool CModuleListModel::AddModule(const VORN_ModuleScanResponseType& record) {
    return rows.Add(record);
}

void CModuleListModel::TakeInBatch() {
    if (!rows.HasWaitingRows()) {
        return;
    }
    // Replaced rows move before the batch is prepared: the filter may hide or show some of them
    // under their new contents, and shownBefore must count the rows after that.
    for (const RowPosition position : rows.TakeReplaced()) {
        MoveReplaced(position);
    }
    const int shownBefore = rowCount();
    const auto shownInBatch = static_cast<int>(rows.PrepareBatch());
    // The last row given to beginInsertRows is inclusive: 10 rows shown and 3 in the batch give
    // rows 10 to 12. A batch that the filter hides wholly would give 10 to 9, so no insertion is
    // told, yet its rows are still appended and merged.
    if (shownInBatch > 0) {
        beginInsertRows(QModelIndex(), shownBefore, shownBefore + shownInBatch - 1);
    }
    rows.AppendBatch();
    if (shownInBatch > 0) {
        endInsertRows();
    }
    // Most batches land among the rows already listed: one change of the layout moves them all.
    if (rows.BatchMovesShownRows()) {
        ChangeLayout([this] { rows.MergeBatch(); });
    } else {
        // The order of all rows, hidden ones included, may still need the merge, but no shown row
        // moves, so the view need not be told.
        rows.MergeBatch();
    }
    // The rows from before whose warnings the batch changed show their icon and their warnings now.
    for (const RowPosition position : rows.LastBatchRewarned()) {
        // Looked up only after the merge: a position stays with its record, while the shown row
        // that holds it may just have changed.
        if (const std::optional<std::size_t> row = rows.ShownRowOf(position)) {
            const QModelIndex first = index(static_cast<int>(*row), 0);
            emit dataChanged(first, first, {Qt::DecorationRole});
            const QModelIndex warnings = index(static_cast<int>(*row), columnCount() - 1);
            emit dataChanged(warnings, warnings, {Qt::DisplayRole});
        }
    }
    for (const RowPosition position : rows.LastBatchRestyled()) {
        if (const std::optional<std::size_t> row = rows.ShownRowOf(position)) {
            EmitRowChanged(*row);
        }
    }
}

void CModuleListModel::MarkSeen(int row) {
    // The bounds come first because PositionOf indexes the shown rows unchecked. When MarkSeen
    // returns false the module was not new, and nothing needs repainting.
    if (row < 0 || row >= rowCount() || !rows.MarkSeen(PositionOf(row))) {
        return;
    }
    // Clones share the mark.
    for (const std::size_t position : rows.Table().PositionsOf(MacOf(rows.Record(PositionOf(row))))) {
        if (const std::optional<std::size_t> shownRow = rows.ShownRowOf(static_cast<RowPosition>(position))) {
            EmitRowChanged(*shownRow);
        }
    }
}

// Picks the notification from whether the row was shown before and whether the filter shows it
// under its new text. The old row must be read before Rekey, which leaves the row's place stale
// until Relist.
void CModuleListModel::MoveReplaced(RowPosition position) {
    const std::optional<std::size_t> from = rows.ShownRowOf(position);
    rows.Rekey(position);
    const bool shownAfter = rows.IsShownByFilter(position);
    if (from && shownAfter) {
        ChangeLayout([this, position] { rows.Relist(position); });
    } else if (from) {
        // The filter hides it now: out of the shown rows, at its new place among all.
        beginRemoveRows(QModelIndex(), static_cast<int>(*from), static_cast<int>(*from));
        rows.Relist(position);
        endRemoveRows();
    } else if (shownAfter) {
        // Qt must hear the row number before the row is there, so the place is asked for first;
        // Relist then puts the row at that same place.
        const auto to = static_cast<int>(rows.ShownPlaceOf(position));
        beginInsertRows(QModelIndex(), to, to);
        rows.Relist(position);
        endInsertRows();
    } else {
        rows.Relist(position);
    }
}

void CModuleListModel::EmitRowChanged(std::size_t row) {
    emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnCount() - 1));
}

void CModuleListModel::ClearModules() {
    beginResetModel();
    rows.Clear();
    endResetModel();
}

void CModuleListModel::SetSort(const SortState& sort) {
    ChangeLayout([this, &sort] { rows.SetSort(sort); });
}

void CModuleListModel::SetFilter(const std::string& filter) {
    // A reset drops the persistent indexes, so unlike a sort, a new filter does not carry the
    // view's selection and current row along.
    beginResetModel();
    rows.SetFilter(filter);
    endResetModel();
}

RowPosition CModuleListModel::PositionOf(int row) const {
    return rows.Shown()[static_cast<std::size_t>(row)];
}

int CModuleListModel::TableColumnOf(int column) const {
    if (column < 0 || column >= columnCount()) {
        return -1;
    }
    // The further columns follow the texts of the column table: with 12 layout columns, column 11
    // stays 11, column 12 becomes kCellTextCount and column 13 kCellTextCount + 1.
    return column < layoutColumns ? column : column - layoutColumns + kCellTextCount;
}

std::string CModuleListModel::CellText(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    CellBuffer buffer;
    // The text returned may lie in buffer, so it is copied into a string before buffer goes out of
    // scope.
    return std::string(rows.CellText(PositionOf(row), TableColumnOf(column), buffer));
}

QModelIndex CModuleListModel::index(int row, int column, const QModelIndex& parent) const {
    // The view asks for every row whenever it lays them out: the bounds are all there is to check.
    if (parent.isValid() || row < 0 || column < 0 || row >= static_cast<int>(rows.Shown().size()) ||
        column >= static_cast<int>(headings.size())) {
        return {};
    }
    return createIndex(row, column);
}

int CModuleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.Shown().size());
}

int CModuleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant CModuleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const RowPosition position = PositionOf(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        CellBuffer buffer;
        return FromLocal8Bit(rows.CellText(position, TableColumnOf(index.column()), buffer));
    }
    case Qt::DecorationRole:
        if (index.column() == 0 && rows.HasWarnings(position)) {
            return warningIcon;
        }
        return {};
    case Qt::ForegroundRole:
        return rows.IsNotAnswering(position) ? QVariant(notAnsweringText) : QVariant();
    case Qt::FontRole:
        return rows.IsWatched() && rows.IsNew(position) ? QVariant(newFont) : QVariant();
    default:
        return {};
    }
}

QVariant CModuleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return headings[static_cast<std::size_t>(section)];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags CModuleListModel::flags(const QModelIndex& index) const {
    // No row has children: the view need not ask.
    if (!index.isValid()) {
        return Qt::ItemNeverHasChildren;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// Notes the table position behind each persistent index, runs change, then asks where that
// position is shown now. An index on row 4 that held position 9 moves to row 1 if position 9 is
// shown there afterwards.
template <typename Change> void CModuleListModel::ChangeLayout(Change change) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, since views and selection models may make persistent indexes in
    // answer to it.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<RowPosition, int>> modules; // position and column of each persistent index
    modules.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        modules.emplace_back(PositionOf(index.row()), index.column());
    }
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [position, column] : modules) {
        const std::optional<std::size_t> row = rows.ShownRowOf(position);
        // A row no longer shown still gets an entry, an invalid index, because
        // changePersistentIndexList pairs the two lists by place.
        after.append(row ? index(static_cast<int>(*row), column) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
