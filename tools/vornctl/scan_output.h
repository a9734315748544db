// The three forms of a scan's result on standard output: CSV and JSON as list_export.h writes the
// module list; the table as a heading line and one line per module with the CSV's texts, columns
// lined up and two blanks apart. Pure.
#pragma once

#include "core/modules/export_row.h"
#include "tools/vornctl/vornctl_command.h"

#include <span>
#include <string>

namespace vornctl {

[[nodiscard]] std::string FormatScanTable(std::span<const ExportRow> rows);

[[nodiscard]] std::string FormatScan(std::span<const ExportRow> rows, OutputFormat format);

} // namespace vornctl
