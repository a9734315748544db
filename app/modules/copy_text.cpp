/*
 * Writes headings and rows alike through AppendLine, each row with as many cells as it has.
 */
#include "app/modules/copy_text.h"

namespace {

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            text += '\t';
        }
        for (const char c : cells[i]) {
            // As a signed char, the bytes of a non-ASCII UTF-8 character would be negative and
            // turn into spaces.
            const auto byte = static_cast<unsigned char>(c);
            text += byte < 0x20 || byte == 0x7F ? ' ' : c;
        }
    }
    text += '\n';
}

} // namespace

std::string CopyText(const std::vector<std::string>& headings,
                     const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    AppendLine(text, headings);
    for (const std::vector<std::string>& row : rows) {
        AppendLine(text, row);
    }
    return text;
}
