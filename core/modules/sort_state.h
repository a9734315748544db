// Which column the list is sorted by and in which direction, and how a click on a column heading
// changes that. Pure; any thread.
#pragma once

enum class SortDirection { Ascending, Descending };

struct SortState {
    int column = 0;
    SortDirection direction = SortDirection::Ascending;
};

// The sorted column flips its direction; any other column becomes the sorted one, ascending.
[[nodiscard]] SortState SortStateAfterClick(const SortState& current, int clickedColumn);
