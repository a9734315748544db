/*
 * Lays out texts as padded columns in two passes, first measuring, then writing.
 */
#include "tools/vornctl/text_table.h"

#include "core/modules/module_text.h"

#include <algorithm>

namespace vornctl {

std::string FormatTextTable(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::size_t> widths(lines.empty() ? 0 : lines.front().size());
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], CharacterCount(line[i]));
        }
    }
    std::string out;
    for (const std::vector<std::string>& line : lines) {
        std::size_t end = line.size();
        // Stops at 1, so a line of empty texts still gives an empty line.
        while (end > 1 && line[end - 1].empty()) {
            --end;
        }
        for (std::size_t i = 0; i < end; ++i) {
            out += line[i];
            if (i + 1 < end) {
                // In a column 5 wide, a text of 3 characters gets 5 - 3 + 2 = 4 blanks.
                out.append(widths[i] - CharacterCount(line[i]) + 2, ' ');
            }
        }
        out += '\n';
    }
    return out;
}

} // namespace vornctl
