#include "app/modules/row_filter.h"

#include <algorithm>

namespace {

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return FoldCase(a) == FoldCase(b); });
    return found != text.end() || part.empty();
}

} // namespace

bool RowMatchesFilter(const RowTexts& texts, std::string_view filter) {
    if (filter.empty()) {
        return true;
    }
    return std::any_of(texts.begin(), texts.end(),
                       [filter](const std::string& text) { return ContainsIgnoringCase(text, filter); });
}
