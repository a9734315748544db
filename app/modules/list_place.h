// Where the user is in the module list, kept while batches of rows come and move the others, and while
// a scan empties the list and fills it again: scrolled down, the top row stays the top row; the current
// row, in view before a batch, is in view after it; and the module that was selected, and the one at the
// top, when the list was emptied are selected and at the top again when they answer (the selected one
// until the user selects another). What the rows are and how they look is left to the list and its
// model. User-interface thread only.
#pragma once

#include "app/modules/module_list_model.h"

#include <vorn/mac_address.h>

#include <QTableView>

#include <optional>

class CListPlace {
public:
    // What of the place a batch may move, noted before it comes.
    struct BeforeBatch {
        std::optional<RowPosition> top; // the top row, when the list is scrolled down
        bool currentInView = false;
    };

    CListPlace(QTableView& view, const CModuleListModel& model) : view(view), model(model) {}

    // The list is about to be emptied: its first selected module and its top row are kept.
    void KeepForRefill();
    // The user selected a module: the kept one is not selected again.
    void ForgetSelected() { keptSelected.reset(); }

    [[nodiscard]] BeforeBatch Note() const;
    // After the batch: the place as before it, or the kept modules' when they came with it.
    void Restore(const BeforeBatch& before);

    // Makes the row alone selected and current, whatever modifier keys are held, and scrolls to it.
    void SelectRow(int row);
    // The shown row under y, found at the left edge whichever column is there.
    [[nodiscard]] std::optional<int> RowAt(int y) const;

private:
    void ScrollToTop(std::size_t row);

    QTableView& view;
    const CModuleListModel& model;
    std::optional<MacAddress> keptSelected;
    std::optional<MacAddress> keptTop;
};
