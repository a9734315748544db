// What an exported module list holds of one module, for vornctl scan and the list's "Save list as...":
// the seven texts of the list's columns, then the host name, the password protection, the protocol
// version and the two DNS servers, and the module's warnings. A value the module did not report is
// nothing; each output format says how it shows that. Rows come in the list's address order of the IP
// column. Pure apart from the collation of LC_COLLATE, which orders rows whose IP texts are not
// addresses, as in the list.
#pragma once

#include "core/modules/column_table.h"
#include "core/modules/module_warnings.h"

#include <vorn/vorn.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One field per column of the list's column table, in its order; the table gives each its headings
// and JSON key.
inline constexpr std::size_t kExportFieldCount = kListColumnCount;

// The warnings follow the fields under kWarningsHeading: a column of tokens joined by blanks, a JSON
// array of tokens.
inline constexpr std::string_view kWarningsJsonKey = "warnings";

struct ExportRow {
    std::array<std::optional<std::string>, kExportFieldCount> fields;
    std::vector<ModuleWarning> warnings;
};

// The headings of the table and the CSV: each column's export heading, then kWarningsHeading.
[[nodiscard]] std::vector<std::string> ExportHeadings();

[[nodiscard]] ExportRow ExportRowOf(const VORN_ModuleScanResponseType& record,
                                    std::vector<ModuleWarning> warnings);

// The rows of the listed records with their warnings, sorted as the list sorts them by IP ascending;
// equal IP texts keep the order of the records.
[[nodiscard]] std::vector<ExportRow>
ExportRowsInAddressOrder(std::span<const VORN_ModuleScanResponseType> records,
                         const StationNetworks& station);
