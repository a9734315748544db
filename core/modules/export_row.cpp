#include "core/modules/export_row.h"

#include "core/modules/cell_texts.h"
#include "core/modules/column_layout.h"
#include "core/modules/row_order.h"

#include <algorithm>
#include <numeric>

namespace {

static_assert(kExportFieldCount == kListColumnCount);

constexpr std::array<std::string_view, kExtraCellTextCount> kMoreHeadings{"Hostname", "Password", "Protocol",
                                                                          "DNS1", "DNS2"};

std::optional<std::string> Reported(std::uint8_t flag, std::string text) {
    if (flag == 0) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::vector<std::string> ExportHeadings() {
    std::vector<std::string> headings;
    for (const ColumnLayoutEntry& column : ParseColumnLayout(kModuleListColumnLayout)) {
        headings.push_back(column.heading);
    }
    headings.insert(headings.end(), kMoreHeadings.begin(), kMoreHeadings.end());
    headings.emplace_back(kWarningsHeading);
    return headings;
}

ExportRow ExportRowOf(const VORN_ModuleScanResponseType& record, std::vector<ModuleWarning> warnings) {
    const std::array<std::string, kCellTextCount> cells = CellTexts(record);
    // The flags behind the list's columns, in column order: a cell says "N/A" for a missing value,
    // which a reported field-bus type could say too.
    const std::array<std::uint8_t, kCellTextCount> cellFlags{
        record.ipValid,   record.subnetMaskValid,    record.gatewayValid,
        record.dhcpValid, record.moduleVersionValid, record.fbTypeValid,
        record.macValid,
    };
    ExportRow row;
    for (std::size_t i = 0; i < kCellTextCount; ++i) {
        row.fields[i] = Reported(cellFlags[i], cells[i]);
    }
    const std::array<std::string, kExtraCellTextCount> extras = ExtraCellTexts(record);
    const std::array<std::uint8_t, kExtraCellTextCount> extraFlags{
        record.hostNameValid, record.passwordEnabledValid, record.protocolVersionValid, record.dns1Valid,
        record.dns2Valid,
    };
    for (std::size_t i = 0; i < kExtraCellTextCount; ++i) {
        row.fields[static_cast<std::size_t>(kCellTextCount) + i] = Reported(extraFlags[i], extras[i]);
    }
    row.warnings = std::move(warnings);
    return row;
}

std::vector<ExportRow> ExportRowsInAddressOrder(std::span<const VORN_ModuleScanResponseType> records,
                                                const StationNetworks& station) {
    std::vector<RowTexts> texts;
    texts.reserve(records.size());
    for (const VORN_ModuleScanResponseType& record : records) {
        const std::array<std::string, kCellTextCount> cells = CellTexts(record);
        texts.emplace_back(cells.begin(), cells.end());
    }
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const SortState byIp{kIpColumn, SortDirection::Ascending};
    std::stable_sort(order.begin(), order.end(), [&texts, &byIp](std::size_t a, std::size_t b) {
        return CompareRows(texts[a], texts[b], byIp) < 0;
    });
    std::vector<std::vector<ModuleWarning>> warnings = ListWarningsOf(records, station);
    std::vector<ExportRow> rows;
    rows.reserve(records.size());
    for (const std::size_t index : order) {
        rows.push_back(ExportRowOf(records[index], std::move(warnings[index])));
    }
    return rows;
}
