// The column layout of the module list: entries of a heading, a comma and a width in pixels, separated by
// ";", as in "IP,90;SN,90". Parsing ends quietly at the first entry without a comma. The layout describes
// the first columns of the column table; the list's further columns come from the table. Pure; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ColumnLayoutEntry {
    std::string heading; // any characters but ","; may be empty
    int width = 0;       // the leading decimal number of the width text, 0 when it has none

    bool operator==(const ColumnLayoutEntry&) const = default;
};

// The columns to create, in order.
[[nodiscard]] std::vector<ColumnLayoutEntry> ParseColumnLayout(std::string_view layout);

// The module list's columns for a layout: its entries, at most kCellTextCount of them, shown, then the
// column table's further columns and the warnings column with width 0, hidden.
struct ListColumnSet {
    std::vector<ColumnLayoutEntry> columns;
    std::size_t shownCount = 0; // the layout's entries, first
    bool whole = true;          // false when the layout had more entries, which are left out
};

[[nodiscard]] ListColumnSet ListColumnsOfLayout(std::string_view layout);
