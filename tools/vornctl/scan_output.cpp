#include "scan_output.h"

#include "cell_texts.h"
#include "csv_records.h"
#include "module_text.h"

#include <algorithm>

namespace vornctl {

namespace {

using Line = std::array<std::string, kScanFieldCount>;

Line HeadingLine() {
    const std::vector<std::string> headings = ScanHeadings();
    Line line;
    std::copy_n(headings.begin(), std::min(headings.size(), line.size()), line.begin());
    return line;
}

Line PlainLine(const ScanRow& row) {
    Line line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        line[i] = row[i] ? PlainText(*row[i]) : std::string(kNotAvailableText);
    }
    return line;
}

} // namespace

std::string FormatScanTable(std::span<const ScanRow> rows) {
    std::vector<Line> lines{HeadingLine()};
    for (const ScanRow& row : rows) {
        lines.push_back(PlainLine(row));
    }
    std::array<std::size_t, kScanFieldCount> widths{};
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], CharacterCount(line[i]));
        }
    }
    std::string out;
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            out += line[i];
            if (i + 1 < line.size()) {
                out.append(widths[i] - CharacterCount(line[i]) + 2, ' ');
            }
        }
        out += '\n';
    }
    return out;
}

std::string FormatScanCsv(std::span<const ScanRow> rows) {
    std::vector<Line> lines{HeadingLine()};
    for (const ScanRow& row : rows) {
        lines.push_back(PlainLine(row));
    }
    std::string out;
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            out += CsvField(line[i]);
        }
        out += '\n';
    }
    return out;
}

std::string FormatScanJson(std::span<const ScanRow> rows) {
    if (rows.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "  {";
        for (std::size_t i = 0; i < kScanFieldCount; ++i) {
            if (i > 0) {
                out += ", ";
            }
            out += '"';
            out += kScanJsonKeys[i];
            out += "\": ";
            if (rows[r][i]) {
                out += '"' + JsonStringContents(*rows[r][i]) + '"';
            } else {
                out += "null";
            }
        }
        out += r + 1 < rows.size() ? "},\n" : "}\n";
    }
    return out + "]\n";
}

std::string FormatScan(std::span<const ScanRow> rows, OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return FormatScanJson(rows);
    case OutputFormat::Csv:
        return FormatScanCsv(rows);
    case OutputFormat::Table:
        break;
    }
    return FormatScanTable(rows);
}

} // namespace vornctl
