/*
 * Folds a row's cell texts and the typed filter in the same way, so that matching is one plain
 * substring search. A filter that skipped LowerCaseFilter could not match by its capitals.
 */
#include "app/modules/row_filter.h"

#include "core/modules/column_table.h"

namespace {

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendFolded(std::string& out, std::string_view text) {
    for (const char c : text) {
        out += FoldCase(c);
    }
}

} // namespace

std::string RowFilterText(const VORN_ModuleScanResponseType& record) {
    std::string text;
    text.reserve(96);
    CellBuffer buffer;
    for (int column = 0; column < kListColumnCount; ++column) {
        AppendFolded(text, ColumnTextView(column, record, buffer));
        text += '\0';
    }
    return text;
}

std::string LowerCaseFilter(std::string_view filter) {
    std::string lowered;
    lowered.reserve(filter.size());
    AppendFolded(lowered, filter);
    return lowered;
}

bool RowFilterMatches(std::string_view filterText, std::string_view lowered) {
    if (lowered.empty()) {
        return true;
    }
    // No cell text holds a NUL: a filter with one shows nothing.
    if (lowered.find('\0') != std::string_view::npos) {
        return false;
    }
    return filterText.find(lowered) != std::string_view::npos;
}

bool FilterNarrows(std::string_view before, std::string_view lowered) {
    // A text that contains "abc" also contains "ab", so going from "ab" to "abc" narrows, and
    // going back does not. An empty filter before is found in any text, so every filter narrows
    // it.
    return lowered.find(before) != std::string_view::npos;
}
