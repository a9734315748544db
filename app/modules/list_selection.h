// What is selected in the module list, read at one moment: the selected shown rows in the list's order,
// copies of their records, the row the user moved to last, its warnings, and the text that a copy of the
// selection puts on the clipboard. The list makes one once its waiting rows are in
// (CVornListCtrl::Selection); it reads the view and the model it is given and must not outlive them.
// Selecting is left to the list. User-interface thread only.
#pragma once

#include "app/modules/module_list_model.h"
#include "core/modules/module_warnings.h"

#include <vorn/vorn.h>

#include <QTableView>

#include <optional>
#include <string>
#include <vector>

class ListSelection {
public:
    ListSelection(const QTableView& view, const CModuleListModel& model);

    // The first selected row.
    [[nodiscard]] std::optional<int> FirstRow() const;
    // The selected rows, in the list's order.
    [[nodiscard]] const std::vector<int>& Rows() const { return rows; }
    // Copies of the records of the selected rows, in the list's order.
    [[nodiscard]] std::vector<VORN_ModuleScanResponseType> Records() const;
    // The row the user moved to last (the current one) when it is selected, else the first selected.
    [[nodiscard]] std::optional<int> CurrentRow() const;
    // The warnings of CurrentRow; none without one.
    [[nodiscard]] std::vector<ModuleWarning> Warnings() const;
    // The headings of the shown columns, then each selected row's texts in them in the list's order,
    // tab-separated, a line each; the empty text without a selected row.
    [[nodiscard]] std::string ClipboardText() const;

private:
    const QTableView& view;
    const CModuleListModel& model;
    std::vector<int> rows;
};
