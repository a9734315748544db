// The module list as a file or a program's output, in two forms. CSV: a heading line and one line per
// module, fields joined by "," and put in double quotes (inner quotes doubled) when they hold "," or a
// quote; "N/A" for a value the module did not report, the warning tokens joined by blanks. JSON: an
// array of objects, one per module and one per line, with the JSON keys of the column table in its order,
// null for a value not reported, true/false for a switch, then kWarningsJsonKey with an array of tokens.
// Lines end in "\n". Module texts are written as module_text.h says. Pure.
#pragma once

#include "core/modules/export_row.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class ListFileFormat { Csv, Json };

[[nodiscard]] std::string FormatListCsv(std::span<const ExportRow> rows);
[[nodiscard]] std::string FormatListJson(std::span<const ExportRow> rows);

// The table's and the CSV's texts of a row, in heading order (see ExportHeadings).
[[nodiscard]] std::vector<std::string> PlainFieldsOf(const ExportRow& row);

// One CSV field: the text as it stands, or in double quotes with inner quotes doubled when it holds ","
// or a quote.
[[nodiscard]] std::string CsvField(std::string_view text);

// The form a file name asks for by its extension, ".csv" or ".json" in any case; nothing for another.
[[nodiscard]] std::optional<ListFileFormat> ListFileFormatOf(std::string_view fileName);

[[nodiscard]] std::string FormatList(std::span<const ExportRow> rows, ListFileFormat format);
