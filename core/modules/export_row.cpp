/*
 * Turns scan records into rows ready for export, each with its optional field texts and its
 * warnings. Sorting works on positions instead of records, so that one number finds both a record
 * and its warnings.
 */
#include "core/modules/export_row.h"

#include "core/modules/row_order.h"

#include <algorithm>
#include <numeric>

std::vector<std::string> ExportHeadings() {
    std::vector<std::string> headings;
    for (const ListColumn& column : ListColumns()) {
        headings.emplace_back(column.exportHeading);
    }
    headings.emplace_back(kWarningsHeading);
    return headings;
}

ExportRow ExportRowOf(const VORN_ModuleScanResponseType& record, std::vector<ModuleWarning> warnings) {
    ExportRow row;
    // A cell says "N/A" for a missing value, which a reported field-bus type could say too: the flag
    // behind the column decides.
    for (int column = 0; column < kListColumnCount; ++column) {
        // Fields keep the index of their table column, which the headings and the JSON keys rely
        // on.
        row.fields[static_cast<std::size_t>(column)] = ReportedText(column, record);
    }
    row.warnings = std::move(warnings);
    return row;
}

std::vector<ExportRow> ExportRowsInAddressOrder(std::span<const VORN_ModuleScanResponseType> records,
                                                const StationNetworks& station) {
    RowOrder order;
    // The order must be filled from the records before the sort calls Before.
    order.Reset({kIpColumn, SortDirection::Ascending}, records);
    std::vector<std::uint32_t> positions(records.size());
    std::iota(positions.begin(), positions.end(), std::uint32_t{0});
    // std::sort does not itself keep equal elements in place, so the order of records with equal
    // IPs rests on what Before answers for their positions.
    std::sort(positions.begin(), positions.end(),
              [&order](std::uint32_t a, std::uint32_t b) { return order.Before(a, b); });
    // Computed once over the whole list and indexed by record position, not by sorted place.
    std::vector<std::vector<ModuleWarning>> warnings = ListWarningsOf(records, station);
    std::vector<ExportRow> rows;
    rows.reserve(records.size());
    for (const std::uint32_t position : positions) {
        // Each position occurs exactly once, so no warnings are read again after being moved out.
        rows.push_back(ExportRowOf(records[position], std::move(warnings[position])));
    }
    return rows;
}
