// The module list of the main window: one row per module in its module table, seven columns of text,
// rows kept in the order of the sorted column (address order for addresses, text order otherwise),
// the header showing that order, and a double-click that hands the module's record to the configure
// sequence. It owns the module table, the last configured MAC and its header. Each new answer goes
// straight to the place a full sort would give it; a click on a heading sorts once. User-interface
// thread only.
#pragma once

#include "module_table.h"
#include "sort_header_ctrl.h"
#include "sort_state.h"

#include <vorn/mac_address.h>
#include <vorn/vorn.h>

#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CVornListCtrl : public QTreeWidget {
    Q_OBJECT

public:
    using ConfigureHandler =
        std::function<void(const VORN_ModuleScanResponseType& record, const std::string& caption)>;

    explicit CVornListCtrl(QWidget* parent = nullptr);

    // Creates the columns of a layout such as "IP,90;SN,90", left-aligned, widths in pixels. Call once,
    // before the first row. False when a column could not be created; the ones before it stay.
    bool SetColumns(const std::string& layout);

    // Takes the record unless a module with its MAC is listed already, and shows its row in sort order.
    void AddModule(const VORN_ModuleScanResponseType& record);
    // Removes every row and record; the sort order stays.
    void ClearModules();

    // Run by a double-click on a listed module with a copy of its record and "Configure: " followed by
    // the row's MAC text.
    void SetConfigureHandler(ConfigureHandler handler);

    void SortByColumn(int column, SortDirection direction);
    [[nodiscard]] SortState Sort() const { return sort; }

    [[nodiscard]] int RowCount() const;
    [[nodiscard]] std::optional<int> FirstSelectedRow() const;
    // The text of a cell as the row keeps it; empty outside the rows and columns.
    [[nodiscard]] std::string RowText(int row, int column) const;

    [[nodiscard]] const ModuleTable& Table() const { return moduleTable; }
    [[nodiscard]] CSortHeaderCtrl& SortHeader() const { return *sortHeader; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OnColumnClicked(int column);
    void SortRows();

    ModuleTable moduleTable;
    SortState sort;
    CSortHeaderCtrl* sortHeader; // owned by the view as its header
    ConfigureHandler configureHandler;
};
