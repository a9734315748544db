#include "tools/vornctl/scan_output.h"

#include "core/modules/list_export.h"
#include "core/modules/module_text.h"

#include <algorithm>

namespace vornctl {

std::string FormatScanTable(std::span<const ExportRow> rows) {
    std::vector<std::vector<std::string>> lines{ExportHeadings()};
    for (const ExportRow& row : rows) {
        lines.push_back(PlainFieldsOf(row));
    }
    std::vector<std::size_t> widths(lines.front().size());
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], CharacterCount(line[i]));
        }
    }
    std::string out;
    for (const std::vector<std::string>& line : lines) {
        // No blanks at the end of a line whose last columns are empty (a module without warnings).
        std::size_t end = line.size();
        while (end > 1 && line[end - 1].empty()) {
            --end;
        }
        for (std::size_t i = 0; i < end; ++i) {
            out += line[i];
            if (i + 1 < end) {
                out.append(widths[i] - CharacterCount(line[i]) + 2, ' ');
            }
        }
        out += '\n';
    }
    return out;
}

std::string FormatScan(std::span<const ExportRow> rows, OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return FormatListJson(rows);
    case OutputFormat::Csv:
        return FormatListCsv(rows);
    case OutputFormat::Table:
        break;
    }
    return FormatScanTable(rows);
}

} // namespace vornctl
