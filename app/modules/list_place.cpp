/*
 * Carries the user's place across changes of the rows. Around a batch, Note's result goes to
 * Restore once the rows have moved. Across a refill, KeepForRefill holds MAC addresses instead,
 * since positions do not outlive the emptied list, and each later Restore looks for them.
 */
#include "app/modules/list_place.h"

#include "app/modules/list_selection.h"
#include "core/modules/mac_text.h"

#include <QItemSelectionModel>
#include <QScrollBar>

// With nothing selected, or the list at its top, an address kept by an earlier refill stays.
void CListPlace::KeepForRefill() {
    if (const std::optional<int> selected = ListSelection(view, model).FirstRow()) {
        keptSelected = MacOf(model.Rows().Record(model.PositionOf(*selected)));
    }
    if (const std::optional<RowPosition> top = Note().top) {
        keptTop = MacOf(model.Rows().Record(*top));
    }
}

CListPlace::BeforeBatch CListPlace::Note() const {
    BeforeBatch before;
    // At the very top no row is noted, so rows sorted in above the first one come into view.
    if (view.verticalScrollBar()->value() != 0) {
        if (const std::optional<int> row = RowAt(0)) {
            before.top = model.PositionOf(*row);
        }
    }
    const QModelIndex current = view.currentIndex();
    before.currentInView = current.isValid() && view.viewport()->rect().intersects(view.visualRect(current));
    return before;
}

void CListPlace::Restore(const BeforeBatch& before) {
    const ListRows& rows = model.Rows();
    if (const std::optional<std::size_t> row = keptTop ? rows.FirstShownRowOf(*keptTop) : std::nullopt) {
        ScrollToTop(*row);
        // Dropped once found, so that later batches hold the row the user has scrolled to since.
        keptTop.reset();
    } else if (const std::optional<std::size_t> topRow =
                   before.top ? rows.ShownRowOf(*before.top) : std::nullopt) {
        ScrollToTop(*topRow);
    }
    if (const std::optional<std::size_t> row =
            keptSelected ? rows.FirstShownRowOf(*keptSelected) : std::nullopt) {
        // Comes after the scroll to the top row, so the selected row ends in view.
        SelectRow(static_cast<int>(*row));
    } else if (before.currentInView) {
        view.scrollTo(view.currentIndex());
    }
}

void CListPlace::SelectRow(int row) {
    const QModelIndex index = model.index(row, 0);
    view.selectionModel()->setCurrentIndex(index,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollTo(index);
}

std::optional<int> CListPlace::RowAt(int y) const {
    const QModelIndex index = view.indexAt(QPoint(2, y));
    return index.isValid() ? std::optional(index.row()) : std::nullopt;
}

void CListPlace::ScrollToTop(std::size_t row) {
    view.scrollTo(model.index(static_cast<int>(row), 0), QAbstractItemView::PositionAtTop);
}
