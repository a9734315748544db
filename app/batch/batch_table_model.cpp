/*
 * Serves the controller's batch run to a view without keeping a copy: every cell is worked out
 * from the controller when the view asks for it. A RowChanged signal becomes dataChanged for that
 * row, which makes the view ask again. Nothing is emitted when the number of rows changes, so the
 * run's rows must be in place before a view uses the model.
 */
#include "app/batch/batch_table_model.h"

#include "app/batch/batch_controller.h"

#include "core/batch/batch_cells.h"

BatchTableModel::BatchTableModel(const BatchController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller(controller) {
    connect(&controller, &BatchController::RowChanged, this, &BatchTableModel::OnRowChanged);
}

int BatchTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; answering 0 keeps the table flat.
    return parent.isValid() ? 0 : static_cast<int>(controller.Run().Rows().size());
}

int BatchTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kBatchColumns.size());
}

QVariant BatchTableModel::data(const QModelIndex& index, int role) const {
    // The tooltip repeats the cell's text, so a text cut off by a narrow column can still be read.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const BatchColumn column = kBatchColumns[static_cast<std::size_t>(index.column())];
    return QString::fromStdString(BatchCellText(column, controller.Run().Rows()[row],
                                                controller.RecordAtStart(row), controller.ChangeText(row)));
}

QVariant BatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const std::string_view heading = BatchColumnHeading(kBatchColumns[static_cast<std::size_t>(section)]);
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}

void BatchTableModel::OnRowChanged(std::size_t row) {
    const int at = static_cast<int>(row);
    // The range covers the whole row, as one change can alter several cells: with 5 columns it
    // runs from 0 to 4.
    emit dataChanged(index(at, 0), index(at, columnCount() - 1));
}
