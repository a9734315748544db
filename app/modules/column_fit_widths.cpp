/*
 * Keeps the widest width of each column uncapped and applies the ceiling when comparing and
 * reading.
 */
#include "app/modules/column_fit_widths.h"

#include <algorithm>

void ColumnFitWidths::Reset(std::span<const int> headingWidths) {
    widest.assign(headingWidths.begin(), headingWidths.end());
}

bool ColumnFitWidths::Widen(std::span<const int> textWidths) {
    bool grew = false;
    const std::size_t count = std::min(widest.size(), textWidths.size());
    for (std::size_t column = 0; column < count; ++column) {
        // With a ceiling of 300, growth from 280 to 350 reports true, but from 350 to 400 false,
        // as the column gets no wider.
        const int before = std::min(widest[column], ceiling);
        widest[column] = std::max(widest[column], textWidths[column]);
        grew = grew || std::min(widest[column], ceiling) > before;
    }
    return grew;
}

int ColumnFitWidths::Needed(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= widest.size()) {
        return 0;
    }
    return std::min(widest[static_cast<std::size_t>(column)], ceiling);
}

int ColumnFitWidths::AfterDrag(int column, int dragged) const {
    return std::max(dragged, Needed(column));
}

int LastColumnWidth(int viewWidth, int othersWidth, int needed) {
    // In a view of 800 with 700 taken, a need of 150 wins over the remaining 100.
    return std::max(needed, viewWidth - othersWidth);
}
