/*
 * Splits a layout text into headings and widths, then builds the full column set of the list from
 * it. The layout's own entries come first, cut to the number the table shows by default; the
 * table's remaining headings and the warnings heading follow with width 0.
 */
#include "core/modules/column_layout.h"

#include "core/modules/column_table.h"
#include "core/modules/leading_decimal.h"

#include <algorithm>
#include <climits>

std::vector<ColumnLayoutEntry> ParseColumnLayout(std::string_view layout) {
    std::vector<ColumnLayoutEntry> columns;
    std::size_t pos = 0;
    while (pos < layout.size()) {
        const std::size_t comma = layout.find(',', pos);
        if (comma == std::string_view::npos) {
            break;
        }
        const std::size_t widthStart = comma + 1;
        const std::size_t semicolon = layout.find(';', widthStart);
        // The last entry needs no semicolon: its width runs to the end of the text, and the
        // position set from widthEnd + 1 then ends the loop.
        const std::size_t widthEnd = semicolon == std::string_view::npos ? layout.size() : semicolon;
        const long width = ParseLeadingDecimal(layout.substr(widthStart, widthEnd - widthStart));
        // The width is clamped before the cast because long can be wider than int.
        columns.push_back({std::string(layout.substr(pos, comma - pos)),
                           static_cast<int>(std::clamp<long>(width, INT_MIN, INT_MAX))});
        pos = widthEnd + 1;
    }
    return columns;
}

ListColumnSet ListColumnsOfLayout(std::string_view layout) {
    ListColumnSet set{.columns = ParseColumnLayout(layout)};
    constexpr auto kLayoutColumns = static_cast<std::size_t>(kCellTextCount);
    // Taken before the cut below, which would hide the surplus: nine entries give whole = false
    // and shownCount = 7.
    set.whole = set.columns.size() <= kLayoutColumns;
    set.columns.resize(std::min(set.columns.size(), kLayoutColumns));
    set.shownCount = set.columns.size();
    // These are appended after the entries present, so a later column has its table index here
    // only when the layout supplied all seven.
    for (int column = kCellTextCount; column < kListColumnCount; ++column) {
        set.columns.push_back({std::string(ListColumnAt(column).heading), 0});
    }
    set.columns.push_back({std::string(kWarningsHeading), 0});
    return set;
}
