/*
 * Holds all the records and, beside them, the indices of those the filter keeps; views only see
 * rows through that index list. New records or a new filter rebuild the list inside a model reset,
 * so no index can point past the records it was made for.
 */
#include "app/changes/change_table_model.h"

#include "core/changes/change_history.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The current filter stays in force and is applied to the new records.
void ChangeTableModel::SetChanges(std::vector<LoggedChange> newChanges) {
    beginResetModel();
    changes = std::move(newChanges);
    Refilter();
    endResetModel();
}

void ChangeTableModel::SetFilter(const std::string& newFilter) {
    beginResetModel();
    filter = newFilter;
    Refilter();
    endResetModel();
}

// If records 1 and 3 of five match, shown becomes {1, 3} and row 1 displays record 3. Call it only
// between beginResetModel and endResetModel, since it changes the row count.
void ChangeTableModel::Refilter() {
    shown.clear();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (ChangeMatchesFilter(changes[i], filter)) {
            shown.push_back(i);
        }
    }
}

// Returns copies, so the result stays valid when the records or the filter change later.
std::vector<LoggedChange> ChangeTableModel::ShownChanges() const {
    std::vector<LoggedChange> rows;
    rows.reserve(shown.size());
    for (const std::size_t i : shown) {
        rows.push_back(changes[i]);
    }
    return rows;
}

int ChangeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown.size());
}

int ChangeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kChangeFieldCount);
}

QVariant ChangeTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t column = static_cast<std::size_t>(index.column());
    // The view's row is first mapped to a record through shown, then the column picks one of that
    // record's texts.
    return FromUtf8(ChangeFields(changes[shown[static_cast<std::size_t>(index.row())]])[column]);
}

QVariant ChangeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(kChangeFieldCount)) {
        return {};
    }
    return FromUtf8(ChangeColumnNames()[static_cast<std::size_t>(section)]);
}
