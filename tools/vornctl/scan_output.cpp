/*
 * Turns scan rows into the text of the chosen format. JSON and CSV go straight to the list's
 * exporters, while Table leaves the switch and is laid out from the headings and plain fields.
 */
#include "tools/vornctl/scan_output.h"

#include "tools/vornctl/text_table.h"

#include "core/modules/list_export.h"

namespace vornctl {

std::string FormatScanTable(std::span<const ExportRow> rows) {
    std::vector<std::vector<std::string>> lines{ExportHeadings()};
    for (const ExportRow& row : rows) {
        lines.push_back(PlainFieldsOf(row));
    }
    return FormatTextTable(lines);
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
