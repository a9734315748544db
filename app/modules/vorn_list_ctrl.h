// The module list of the main window, a view over CModuleListModel: one row per module in its module
// table, the seven columns of the column layout and five more, then the module's warnings (their
// tokens), that the header's context menu shows on request, rows in the order of the sorted column (address
// order for addresses, number order for versions and MACs, text order otherwise), the header showing that
// order, and a double-click that hands the module's record to the configure sequence. A module whose address
// settings deserve a warning shows an icon in its first cell and the reasons as its tooltip. Columns are at
// least as wide as their widest text (up to a ceiling; a cell still cut shows its text as a tooltip), the
// last shown column takes the rest of the width. A filter hides the rows whose texts don't contain it.
// Several rows may be selected (Shift and Ctrl with a click or the arrows, Ctrl+A); the first selected
// module is selected again when it answers a new scan, and the top row, when the list was scrolled, is
// the top row again (list_place.h). It owns the model and the header.
//
// While the window watches the segment the rows are updated in place (list_rows.h): the row of a module
// that is not answering is greyed, with the warning not-answering, and a module new since watching began
// is bold until the user selects it. Scrolled down, the list keeps its top row where it is as rows come,
// go and move; at the top it stays at the top.
//
// Answers come in batches: AddModule takes the record at once and its row comes with the batch, at
// most every kBatchInterval while answers pour in, so that the rows are laid out and painted once per
// batch; its new texts are measured then, the widest ones only. Reading the list (rows, texts, counts,
// the selection, list_selection.h) takes the waiting rows in first. User-interface thread only.
#pragma once

#include "app/modules/column_sizer.h"
#include "app/modules/list_place.h"
#include "app/modules/list_selection.h"
#include "app/modules/module_list_model.h"
#include "app/modules/sort_header_ctrl.h"
#include "core/modules/export_row.h"
#include "core/modules/module_table.h"
#include "core/modules/module_warnings.h"
#include "core/modules/sort_state.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <QElapsedTimer>
#include <QIcon>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CVornListCtrl : public QTableView {
    Q_OBJECT

public:
    using ConfigureHandler =
        std::function<void(const VORN_ModuleScanResponseType& record, const std::string& caption)>;

    // The least time between two batches while answers pour in: the list lays out and paints once per
    // batch, so at most this often.
    static constexpr std::chrono::milliseconds kBatchInterval{30};

    explicit CVornListCtrl(QWidget* parent = nullptr);

    // Creates the columns of a layout such as "IP,90;SN,90", left-aligned, widths in pixels, then the
    // five further columns and the warnings column, hidden. Call once, before the first row. False when the
    // layout has more columns than the seven of the column table it describes; those after the seventh are
    // not made.
    bool SetColumns(const std::string& layout);

    // Takes the record unless it has no MAC or a module with its MAC is listed already; its row comes
    // in sort order with the next batch, hidden when the filter says so.
    void AddModule(const VORN_ModuleScanResponseType& record);
    // Removes every row and record and ends watching; the sort order, the filter and the column widths
    // stay, and the selected module and the top row are remembered for the next answers.
    void ClearModules();

    // Watching the segment: begins with the modules listed now, then a scan of it starts, or the one
    // under way is over (ListRows).
    void BeginWatch();
    void BeginWatchScan();
    void EndWatchScan();
    // The scan under way could not be sent: it counts for no module.
    void CancelWatchScan() { listModel->CancelWatchScan(); }
    [[nodiscard]] bool IsWatched() const { return listModel->Rows().IsWatched(); }
    // Modules not answering now.
    [[nodiscard]] int NotAnsweringCount() const;

    // Run by a double-click on a listed module, or by ConfigureSelected, with a copy of its record and
    // "Configure: " followed by the row's MAC text.
    void SetConfigureHandler(ConfigureHandler handler);
    // When set, a double-click selects the row and runs this instead, which picks the selected module.
    void SetPickHandler(std::function<void()> handler);
    // Opens the selected shown row's configuration; false when no row is selected.
    bool ConfigureSelected();
    // Makes the first shown row the current and selected one and scrolls to it; false when none is shown.
    bool SelectFirstRow();
    // Makes the row of the module with mac (the first shown of its clones) the current and selected one
    // and scrolls to it, if it is shown.
    void SelectModule(const MacAddress& mac);

    void SortByColumn(int column, SortDirection direction);
    [[nodiscard]] SortState Sort() const { return listModel->Rows().Sort(); }

    // Rows whose texts contain filter, ignoring case, stay shown; the others are hidden and lose the
    // selection.
    void SetFilter(const std::string& filter);

    // This computer's addresses and subnets for the warnings of the modules that answer from now on;
    // nothing while they are not known.
    void SetStationNetworks(StationNetworks networks) { listModel->SetStationNetworks(std::move(networks)); }
    // The listed modules with their warnings, in address order, as a file of the list holds them.
    [[nodiscard]] std::vector<ExportRow> ExportRows() const;

    // Rows are the shown ones, in order.
    [[nodiscard]] int RowCount() const;
    [[nodiscard]] int ShownRowCount() const;
    [[nodiscard]] int WarningRowCount() const;
    // The selected shown rows as they are now.
    [[nodiscard]] ListSelection Selection() const;
    // The text of a cell of a shown row; empty outside the rows and columns.
    [[nodiscard]] std::string RowText(int row, int column) const;

    // Column widths and shown columns, as the window keeps them between runs. A width is kept at least
    // at what the column needs; the last shown column's width is its own.
    [[nodiscard]] std::vector<int> ColumnWidths() const;
    void SetColumnWidths(const std::vector<int>& widths);
    void SetColumnShown(int column, bool shown);
    [[nodiscard]] bool IsColumnShown(int column) const { return !isColumnHidden(column); }
    [[nodiscard]] int ColumnCount() const { return listModel->columnCount(); }

    [[nodiscard]] const ModuleTable& Table() const { return listModel->Rows().Table(); }
    [[nodiscard]] CSortHeaderCtrl& SortHeader() const { return *sortHeader; }
    [[nodiscard]] const ColumnFitWidths& FitWidths() const { return columns.FitWidths(); }

signals:
    // Rows came or went, or the filter or the warnings changed what the counts say.
    void ContentsChanged();
    void SelectionChanged();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The rows waiting for their batch into the list; what reads the list calls it first.
    void TakeInBatch() const;
    void TakeInBatchNow();
    // The batch, now or once kBatchInterval has passed since the last.
    void ScheduleBatch();
    void OnColumnClicked(int column);
    void OnHeaderMenu(const QPoint& position);
    void Configure(int row);

    CModuleListModel* listModel; // child of this view
    CSortHeaderCtrl* sortHeader; // owned by the view as its header
    CColumnSizer columns;
    ConfigureHandler configureHandler;
    std::function<void()> pickHandler;
    QTimer batchTimer;
    QElapsedTimer sinceBatch;
    CListPlace place;
    // The MAC text of the row under the pointer at the last press: a double-click opens it only.
    std::optional<std::string> pressedMac;
};
