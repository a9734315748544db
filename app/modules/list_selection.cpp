/*
 * Reads the view's selected row numbers once, in the constructor, and works out every later answer
 * from that sorted list. Records, warnings and cell texts are fetched from the model only when
 * asked for, so the numbers must still name the same rows then: a batch, a sort or a filter taken
 * in between could shift them.
 */
#include "app/modules/list_selection.h"

#include "app/modules/copy_text.h"

#include <QItemSelectionModel>

#include <algorithm>

ListSelection::ListSelection(const QTableView& view, const CModuleListModel& model)
    : view(view), model(model) {
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::ranges::sort(rows);
}

std::optional<int> ListSelection::FirstRow() const {
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::vector<VORN_ModuleScanResponseType> ListSelection::Records() const {
    std::vector<VORN_ModuleScanResponseType> records;
    for (const int row : rows) {
        records.push_back(model.Rows().Record(model.PositionOf(row)));
    }
    return records;
}

std::optional<int> ListSelection::CurrentRow() const {
    const QModelIndex current = view.currentIndex();
    // The search relies on the sort in the constructor. The view's current row can be an
    // unselected one, as after a Ctrl+click that deselects it; the first selected row then
    // answers.
    if (current.isValid() && std::ranges::binary_search(rows, current.row())) {
        return current.row();
    }
    return FirstRow();
}

std::vector<ModuleWarning> ListSelection::Warnings() const {
    const std::optional<int> row = CurrentRow();
    return row ? model.Rows().Warnings(model.PositionOf(*row)) : std::vector<ModuleWarning>{};
}

std::string ListSelection::ClipboardText() const {
    if (rows.empty()) {
        return {};
    }
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> cells(rows.size());
    for (int column = 0; column < model.columnCount(); ++column) {
        if (!view.isColumnHidden(column)) {
            headings.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                cells[i].push_back(model.CellText(rows[i], column));
            }
        }
    }
    return CopyText(headings, cells);
}
