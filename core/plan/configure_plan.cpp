/*
 * Reads a CSV plan into modules with the changes wanted for each, or into a list of errors, never
 * both. ParseConfigurePlan goes through stages that each need the one before: the text's shape,
 * the CSV records, the heading, then the cells. An error in an early stage ends the reading, since
 * later messages would only be consequences of it. Within the heading and among the module lines,
 * errors are collected, so one run reports them together. ReadHeading fixes which column each
 * field position means, and ReadCell uses that to fill a PlannedModule.
 */
#include "core/plan/configure_plan.h"

#include "core/configure/host_name_rule.h"
#include "core/csv/csv_records.h"
#include "core/plan/address_argument.h"
#include "core/plan/mac_argument.h"
#include "core/plan/plan_shape.h"
#include "platform/quoted_argument.h"

#include <vorn/vorn.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::uint32_t kNoAddress = 0xFFFFFFFF;

enum class PlanColumn { Mac, Ip, Mask, Gateway, Dns1, Dns2, HostName, Dhcp };

struct ColumnName {
    std::string_view name;
    PlanColumn column;
};

// Both ColumnOf and NameOf search this table. Names must be lower case, because a heading is
// lowered before it is compared, and each PlanColumn needs an entry, because NameOf dereferences
// its result unchecked.
constexpr std::array kColumnNames{
    ColumnName{"mac", PlanColumn::Mac},           ColumnName{"ip", PlanColumn::Ip},
    ColumnName{"mask", PlanColumn::Mask},         ColumnName{"gateway", PlanColumn::Gateway},
    ColumnName{"dns1", PlanColumn::Dns1},         ColumnName{"dns2", PlanColumn::Dns2},
    ColumnName{"hostname", PlanColumn::HostName}, ColumnName{"dhcp", PlanColumn::Dhcp},
};

constexpr std::string_view kColumnList = "mac, ip, mask, gateway, dns1, dns2, hostname and dhcp";

// Changes only A to Z, so the result does not depend on the locale and other bytes pass through as
// they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::optional<PlanColumn> ColumnOf(std::string_view heading) {
    const std::string name = Lower(heading);
    const auto found = std::find_if(kColumnNames.begin(), kColumnNames.end(),
                                    [&name](const ColumnName& c) { return c.name == name; });
    return found == kColumnNames.end() ? std::nullopt : std::optional(found->column);
}

std::string_view NameOf(PlanColumn column) {
    const auto found = std::find_if(kColumnNames.begin(), kColumnNames.end(),
                                    [column](const ColumnName& c) { return c.column == column; });
    return found->name;
}

// The columns of the heading line, or the reasons why it cannot be used.
std::vector<PlanColumn> ReadHeading(const CsvRecord& heading, std::vector<std::string>& errors) {
    std::vector<PlanColumn> columns;
    const std::string where = "line " + std::to_string(heading.line) + " (the heading): ";
    for (const std::string& text : heading.fields) {
        const std::optional<PlanColumn> column = ColumnOf(text);
        if (!column) {
            errors.push_back(where + "unknown column " + QuotedArgument(text) + "; the columns are " +
                             std::string(kColumnList));
        } else if (std::find(columns.begin(), columns.end(), *column) != columns.end()) {
            errors.push_back(where + "the column " + std::string(NameOf(*column)) + " is given twice");
        } else {
            columns.push_back(*column);
        }
    }
    // Looked at only when there are no errors so far: with a misspelt heading such as "mca", the
    // unknown column is already reported and a second message about a missing mac would repeat it.
    if (errors.empty() && std::find(columns.begin(), columns.end(), PlanColumn::Mac) == columns.end()) {
        errors.push_back(where + "there is no column mac, which names the module of each line");
    }
    return columns;
}

// Reads one cell into module; the reason when it cannot be used, empty otherwise.
std::string ReadCell(PlanColumn column, const std::string& cell, PlannedModule& module) {
    ConfigureChanges& changes = module.changes;
    // Shared by the five address columns; target is set only when the cell passes both checks, so
    // a refused cell leaves the change absent.
    const auto address = [&cell](std::optional<std::uint32_t>& target) -> std::string {
        const std::optional<std::uint32_t> value = ParseAddressArgument(cell);
        if (!value) {
            return QuotedArgument(cell) + " is not four decimal numbers from 0 to 255 joined by \".\"";
        }
        if (*value == kNoAddress) {
            return "255.255.255.255 cannot be sent: the protocol takes it for no address";
        }
        target = value;
        return {};
    };
    // Handled before the test for empty cells, since an empty MAC is an error while any other
    // empty cell means no change. Two lines with the same MAC are both accepted here.
    if (column == PlanColumn::Mac) {
        const std::optional<MacAddress> mac = ParseMacArgument(cell);
        if (!mac) {
            return cell.empty()
                       ? "empty; each line names its module by its MAC"
                       : QuotedArgument(cell) + " is not a MAC address in the form 00-30-11-AA-BB-CC";
        }
        module.mac = *mac;
        return {};
    }
    if (cell.empty()) {
        return {};
    }
    switch (column) {
    case PlanColumn::Ip:
        return address(changes.ip);
    case PlanColumn::Mask:
        return address(changes.subnetMask);
    case PlanColumn::Gateway:
        return address(changes.gateway);
    case PlanColumn::Dns1:
        return address(changes.dns1);
    case PlanColumn::Dns2:
        return address(changes.dns2);
    case PlanColumn::HostName:
        if (std::string tooLong = HostNameLengthProblem(cell); !tooLong.empty()) {
            return tooLong;
        }
        changes.hostName = cell;
        return {};
    case PlanColumn::Dhcp:
        // Compared exactly, unlike the headings: "On" is refused.
        if (cell == "on" || cell == "off") {
            changes.dhcp = cell == "on" ? DhcpSetting::On : DhcpSetting::Off;
            return {};
        }
        return "on or off, not " + QuotedArgument(cell);
    case PlanColumn::Mac:
        break;
    }
    return {};
}

} // namespace

PlanRead ParseConfigurePlan(std::string_view text) {
    PlanRead plan;
    if (std::optional<std::string> shape = PlanShapeProblem(text)) {
        plan.errors.push_back(std::move(*shape));
        return plan;
    }
    CsvRead csv = ReadCsvRecords(text);
    // Only the errors are moved out; the records stay in csv and are read below.
    plan.errors = std::move(csv.errors);
    if (csv.records.empty()) {
        if (plan.errors.empty()) {
            plan.errors.emplace_back("the plan is empty: it needs a heading line, such as mac,ip");
        }
        return plan;
    }
    const std::vector<PlanColumn> columns = ReadHeading(csv.records.front(), plan.errors);
    // Also stops on errors from the CSV reading. Past this point columns has one entry per heading
    // field; a refused heading is not pushed, so going on would pair cells with the wrong columns.
    if (!plan.errors.empty()) {
        return plan;
    }
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        const std::string where = "line " + std::to_string(record.line) + ": ";
        // Without equal counts no cell can be matched to its column, so the line gets this one
        // error and its cells are not read. With the heading mac,ip a line of three fields gives
        // "3 fields, the heading has 2".
        if (record.fields.size() != columns.size()) {
            plan.errors.push_back(where + std::to_string(record.fields.size()) + " fields, the heading has " +
                                  std::to_string(columns.size()));
            continue;
        }
        PlannedModule module;
        module.line = record.line;
        bool usable = true;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The loop goes on after a bad cell, so a line with a wrong ip and a wrong dhcp yields
            // two errors.
            if (const std::string error = ReadCell(columns[i], record.fields[i], module); !error.empty()) {
                plan.errors.push_back(where + std::string(NameOf(columns[i])) + ": " + error);
                usable = false;
            }
        }
        if (usable) {
            plan.modules.push_back(std::move(module));
        }
    }
    if (plan.modules.empty() && plan.errors.empty()) {
        plan.errors.emplace_back("the plan lists no module: it has a heading line only");
    }
    // One bad line drops the good ones too, so a caller cannot apply half a plan by overlooking
    // the errors.
    if (!plan.errors.empty()) {
        plan.modules.clear();
    }
    return plan;
}
