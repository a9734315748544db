/*
 * Works out the next sort without storing it: repeated clicks on a new column give ascending,
 * descending, then ascending again.
 */
#include "core/modules/sort_state.h"

SortState SortStateAfterClick(const SortState& current, int clickedColumn) {
    if (clickedColumn != current.column) {
        return {clickedColumn, SortDirection::Ascending};
    }
    const SortDirection flipped =
        current.direction == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
    return {clickedColumn, flipped};
}
