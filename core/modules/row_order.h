// The order of the list's rows: each row keeps a copy of its cell texts, and two rows compare by the
// texts of the sorted column: the Version column by its numbers, the others in address order when
// either text is a dotted quad and otherwise in the
// case-sensitive collation of the LC_COLLATE locale (strcoll; the program sets it from the environment
// at start). The comparison is a strict weak order, so inserting each new row at its upper bound keeps
// the rows exactly as a stable sort of them would. Pure apart from the locale; user-interface thread.
#pragma once

#include "core/modules/sort_state.h"

#include <cstddef>
#include <string>
#include <vector>

using RowTexts = std::vector<std::string>;

// The text of column in texts, the empty text for a column that the row has no text for.
[[nodiscard]] const std::string& RowText(const RowTexts& texts, int column);

// Negative when row1 goes first, 0 when the two are equal, positive when row2 goes first.
[[nodiscard]] int CompareRows(const RowTexts& row1, const RowTexts& row2, const SortState& sort);

// The position at which a stable sort puts a row appended to count rows already sorted by sort:
// after every row that is not greater. textsAt(i) gives the RowTexts of row i.
template <typename TextsAt>
[[nodiscard]] std::size_t RowInsertionIndex(std::size_t count, TextsAt textsAt, const RowTexts& row,
                                            const SortState& sort) {
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (CompareRows(row, textsAt(middle), sort) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}
