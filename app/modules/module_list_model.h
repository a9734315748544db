// The module list's rows as a Qt item model: one row per shown module, in order, and the columns of
// the list's column layout, then the further columns and the warnings column. It holds no text: data() makes
// each cell's text from the module's record when the view asks, which it does for the rows it paints. A batch
// of answers is told as one insertion of rows after the shown ones, then, when they belong elsewhere, one
// change of the layout that moves them to their places; the view's selection and current row follow
// their modules. While the segment is watched, a row whose record a newer answer replaced moves to its
// new place with the batch (its selection and current row with it), and the rows whose look changed
// are told as changed: greyed while the module is not answering, bold while it is new. Which modules
// are listed and in which order is ListRows' business; what the view does with the rows is the view's.
// User-interface thread only.
#pragma once

#include "app/modules/list_rows.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QString>

#include <string>
#include <vector>

class CModuleListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CModuleListModel(QObject* parent = nullptr);

    // The headings of the columns, the last kOptionalColumnCount being the further columns and the
    // warnings column; called once, before the first row.
    void SetHeadings(const std::vector<std::string>& headings);

    // Takes record as ListRows::Add does; its row comes with the next batch.
    bool AddModule(const VORN_ModuleScanResponseType& record);
    // The waiting rows into the list, as one batch; nothing changes when none wait.
    void TakeInBatch();
    void ClearModules();
    void SetSort(const SortState& sort);
    void SetFilter(const std::string& filter);
    void SetStationNetworks(StationNetworks networks) { rows.SetStationNetworks(std::move(networks)); }
    // The icon that rows with warnings show.
    void SetWarningIcon(const QIcon& icon) { warningIcon = icon; }
    // The text of rows whose module is not answering, and the font of new ones.
    void SetWatchLook(const QBrush& notAnswering, const QFont& isNew) {
        notAnsweringText = notAnswering;
        newFont = isNew;
    }

    // Watching the segment: ListRows' BeginWatch, BeginWatchScan and EndWatchScan; their changes
    // come with the next batch.
    void BeginWatch() { rows.BeginWatch(); }
    void BeginWatchScan() { rows.BeginWatchScan(); }
    void EndWatchScan() { rows.EndWatchScan(); }
    void CancelWatchScan() { rows.CancelWatchScan(); }
    // The user has seen the shown row: its module is new no more.
    void MarkSeen(int row);

    [[nodiscard]] const ListRows& Rows() const { return rows; }
    // The table position of a shown row, which must be one.
    [[nodiscard]] RowPosition PositionOf(int row) const;
    // The column table's column that column shows; -1 for none.
    [[nodiscard]] int TableColumnOf(int column) const;
    // The text of a cell of a shown row; empty outside the rows and columns.
    [[nodiscard]] std::string CellText(int row, int column) const;

    [[nodiscard]] QModelIndex index(int row, int column,
                                    const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Moves the rows as change says, the persistent indexes (selection, current row) with their modules.
    template <typename Change> void ChangeLayout(Change change);
    // A listed row whose record was replaced, to its new place.
    void MoveReplaced(RowPosition position);
    void EmitRowChanged(std::size_t row);

    ListRows rows;
    std::vector<QString> headings;
    int layoutColumns = 0; // the columns before the further ones
    QIcon warningIcon;
    QBrush notAnsweringText;
    QFont newFont;
};
