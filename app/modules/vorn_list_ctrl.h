// The module list of the main window: one row per module in its module table, the seven columns of
// the column layout and five more that the header's context menu shows on request, rows kept in the
// order of the sorted column (address order for addresses, number order for versions, text order
// otherwise), the header showing that order, and a double-click that hands the module's record to the
// configure sequence. A record without a MAC is no module and is left out. A module whose address
// settings deserve a warning shows an icon in its first cell and the reasons as its tooltip. Columns are at
// least as wide as their widest text (up to a ceiling; a cell still cut shows its text as a tooltip), the
// last shown column takes the rest of the width. A filter hides the rows whose texts don't contain it. The
// selected module is selected again when it answers a new scan. It owns the module table and its
// header. Each new answer goes straight to the place a full sort would give it
// and its shown cells are measured once; a click on a heading sorts once. User-interface thread only.
#pragma once

#include "app/modules/column_fit_widths.h"
#include "app/modules/sort_header_ctrl.h"
#include "core/modules/export_row.h"
#include "core/modules/module_table.h"
#include "core/modules/module_warnings.h"
#include "core/modules/sort_state.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <QHash>
#include <QIcon>
#include <QString>
#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ModuleRowItem;

class CVornListCtrl : public QTreeWidget {
    Q_OBJECT

public:
    using ConfigureHandler =
        std::function<void(const VORN_ModuleScanResponseType& record, const std::string& caption)>;

    explicit CVornListCtrl(QWidget* parent = nullptr);

    // Creates the columns of a layout such as "IP,90;SN,90", left-aligned, widths in pixels, then the
    // five further columns, hidden. Call once, before the first row. False when a column could not be
    // created; the ones before it stay.
    bool SetColumns(const std::string& layout);

    // Takes the record unless it has no MAC or a module with its MAC is listed already, and shows its
    // row in sort order, hidden when the filter says so.
    void AddModule(const VORN_ModuleScanResponseType& record);
    // Removes every row and record; the sort order, the filter and the column widths stay, and the
    // selected module is remembered for the next answers.
    void ClearModules();

    // Run by a double-click on a listed module, or by ConfigureSelected, with a copy of its record and
    // "Configure: " followed by the row's MAC text.
    void SetConfigureHandler(ConfigureHandler handler);
    // Opens the selected shown row's configuration; false when no row is selected.
    bool ConfigureSelected();

    void SortByColumn(int column, SortDirection direction);
    [[nodiscard]] SortState Sort() const { return sort; }

    // Rows whose texts contain filter, ignoring case, stay shown; the others are hidden and lose the
    // selection.
    void SetFilter(const std::string& filter);

    // This computer's addresses and subnets for the warnings of the modules that answer from now on;
    // nothing while they are not known.
    void SetStationNetworks(StationNetworks networks) { station = std::move(networks); }
    // The listed modules with their warnings, in address order, as a file of the list holds them.
    [[nodiscard]] std::vector<ExportRow> ExportRows() const;

    [[nodiscard]] int RowCount() const;
    [[nodiscard]] int ShownRowCount() const { return shownRows; }
    [[nodiscard]] int WarningRowCount() const { return warningRows; }
    // The first selected row that is shown.
    [[nodiscard]] std::optional<int> FirstSelectedRow() const;
    // The text of a cell as the row keeps it; empty outside the rows and columns.
    [[nodiscard]] std::string RowText(int row, int column) const;
    // The headings of the shown columns, then the selected row's texts in them, tab-separated, a line
    // each; the empty text without a selected row.
    [[nodiscard]] std::string SelectedRowCopyText() const;

    // Column widths and shown columns, as the window keeps them between runs. A width is kept at least
    // at what the column needs; the last shown column's width is its own.
    [[nodiscard]] std::vector<int> ColumnWidths() const;
    void SetColumnWidths(const std::vector<int>& widths);
    void SetColumnShown(int column, bool shown);
    [[nodiscard]] bool IsColumnShown(int column) const { return !isColumnHidden(column); }

    [[nodiscard]] const ModuleTable& Table() const { return moduleTable; }
    [[nodiscard]] CSortHeaderCtrl& SortHeader() const { return *sortHeader; }
    [[nodiscard]] const ColumnFitWidths& FitWidths() const { return fitWidths; }

signals:
    // Rows came or went, or the filter or the warnings changed what the counts say.
    void ContentsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void OnColumnClicked(int column);
    void OnSectionResized(int column, int oldWidth, int newWidth);
    void OnHeaderMenu(const QPoint& position);
    void SortRows();
    void ResetFitWidths();
    // A new row's shown cells, cheaply where a text is plainly narrower than its column.
    void MeasureRow(const ModuleRowItem& item);
    // Every row's cell of a column that has just been shown.
    void MeasureColumn(int column);
    void FitColumns();
    void StretchLastColumn();
    [[nodiscard]] int LastShownColumn() const;
    [[nodiscard]] int CellWidth(const QTreeWidgetItem& item, int column) const;
    [[nodiscard]] int TextAdvance(const QString& text) const;
    // At least the advance of a text of ASCII characters, measured cheaply; nothing for other texts.
    [[nodiscard]] std::optional<int> AdvanceBound(std::string_view text) const;
    [[nodiscard]] const ModuleRowItem* ModuleRowAt(int y) const;
    void Configure(const ModuleRowItem& item);
    void SetRowWarnings(ModuleRowItem& item, const VORN_ModuleScanResponseType& record);

    ModuleTable moduleTable;
    SortState sort;
    CSortHeaderCtrl* sortHeader; // owned by the view as its header
    // One icon for every row with warnings: the style makes it once, and the view draws it from one cache.
    QIcon warningIcon;
    ConfigureHandler configureHandler;
    ColumnFitWidths fitWidths;
    // Per column, what a cell adds to its text's width, without and with an icon; measured on first use.
    mutable std::vector<std::array<std::optional<int>, 2>> cellPaddings;
    // The widths of the texts measured last, at the list's font.
    mutable QHash<QString, int> advances;
    // The advances of the ASCII characters at the list's font; negative until measured.
    mutable std::array<qreal, 128> characterAdvances{};
    std::string filter;
    int shownRows = 0;
    int warningRows = 0;
    StationNetworks station;
    ListedAddresses listedAddresses;
    // The row of the first module listed with an address: the one to warn too when a second one reports it.
    std::unordered_map<std::uint32_t, ModuleRowItem*> firstRowWithIp;
    // The MAC text of the module selected when the list was last emptied, until it answers again or
    // the user selects another.
    std::optional<std::string> keptMac;
    // The MAC text of the row under the pointer at the last press: a double-click opens it only.
    std::optional<std::string> pressedMac;
    bool fitting = false; // the widths being changed are this class's own, not the user's
};
