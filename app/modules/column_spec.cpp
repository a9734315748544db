/*
 * Splits text such as "Name,120;Type,80" into entries of a name and a width, in order, and ends at
 * the first remainder without a comma.
 */
#include "column_spec.h"

#include "leading_decimal.h"

#include <algorithm>
#include <climits>

std::vector<ColumnSpecEntry> ParseColumnSpec(std::string_view spec) {
    std::vector<ColumnSpecEntry> columns;
    std::size_t pos = 0;
    while (pos < spec.size()) {
        const std::size_t comma = spec.find(',', pos);
        if (comma == std::string_view::npos) {
            break;
        }
        const std::size_t widthStart = comma + 1;
        const std::size_t semicolon = spec.find(';', widthStart);
        const std::size_t widthEnd = semicolon == std::string_view::npos ? spec.size() : semicolon;
        const long width = ParseLeadingDecimal(spec.substr(widthStart, widthEnd - widthStart));
        columns.push_back({std::string(spec.substr(pos, comma - pos)),
                           static_cast<int>(std::clamp<long>(width, INT_MIN, INT_MAX))});
        // Here the first pass goes on at 9; without a semicolon pos lands past the end and the
        // loop stops.
        pos = widthEnd + 1;
    }
    return columns;
}
