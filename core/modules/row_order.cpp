#include "core/modules/row_order.h"

#include "core/modules/cell_texts.h"
#include "core/modules/dotted_quad.h"
#include "core/modules/version_order.h"

#include <cstring>

namespace {

int CompareAscending(int column, const std::string& t1, const std::string& t2) {
    if (column == kVersionColumn) {
        return CompareVersionTexts(t1, t2);
    }
    // A dotted quad against any other text is settled by address order, whichever side it is on: text
    // order between the two would contradict address order among the quads and leave the sort without
    // a consistent order.
    if (IsDottedQuad(t1) || IsDottedQuad(t2)) {
        return CompareDottedQuads(t1, t2);
    }
    return std::strcoll(t1.c_str(), t2.c_str());
}

} // namespace

const std::string& RowText(const RowTexts& texts, int column) {
    static const std::string kEmpty;
    if (column < 0 || static_cast<std::size_t>(column) >= texts.size()) {
        return kEmpty;
    }
    return texts[static_cast<std::size_t>(column)];
}

int CompareRows(const RowTexts& row1, const RowTexts& row2, const SortState& sort) {
    const std::string& t1 = RowText(row1, sort.column);
    const std::string& t2 = RowText(row2, sort.column);
    return sort.direction == SortDirection::Ascending ? CompareAscending(sort.column, t1, t2)
                                                      : CompareAscending(sort.column, t2, t1);
}
