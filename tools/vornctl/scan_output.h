// The three forms of a scan's result on standard output. Table: a heading line and one line per
// module, columns lined up and two blanks apart. CSV: a heading line and one line per module, fields
// joined by "," and put in double quotes (inner quotes doubled) when they hold "," or a quote. Both
// show "N/A" for a value the module did not report. JSON: an array of objects, one per module and one
// per line, with the keys of kScanJsonKeys in that order and null for a value not reported. Lines end
// in "\n". Module texts are written as module_text.h says. Pure.
#pragma once

#include "scan_row.h"
#include "vornctl_command.h"

#include <span>
#include <string>

namespace vornctl {

[[nodiscard]] std::string FormatScanTable(std::span<const ScanRow> rows);
[[nodiscard]] std::string FormatScanCsv(std::span<const ScanRow> rows);
[[nodiscard]] std::string FormatScanJson(std::span<const ScanRow> rows);

[[nodiscard]] std::string FormatScan(std::span<const ScanRow> rows, OutputFormat format);

} // namespace vornctl
