// The report of vornctl apply (and of the window's batch): one line per line of the plan, in its order, with
// the module's MAC, the plan's line, the result and the detail: what changed for a confirmed module, which
// values are not verified or differ, why a line failed or was not sent. Table: a heading line and columns
// lined up two blanks apart; CSV: a heading line, fields quoted where they hold "," or a quote; JSON: an
// array of objects with the keys "mac", "line", "result", "detail" and "fields" (line a number, fields an
// array of the keys of json_output.h naming the values not verified or differing, the others strings). Texts
// are written as module_text.h says. Pure.
#pragma once

#include "core/configure/config_field.h"
#include "core/modules/mac_text.h"
#include "core/plan/output_format.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ApplyResult {
    Confirmed,  // changed, and the module's fresh answer shows the change
    Unchanged,  // the module already had the planned values; nothing was sent
    Unverified, // sent and "Reconfigured", but the module's fresh answer lacks values sent
    Failed,     // sent, and not confirmed
    NotSent,    // its request was never sent: refused, not found, or the run was stopped first
};

struct ApplyReportLine {
    MacAddress mac{};
    std::size_t line = 0;
    ApplyResult result = ApplyResult::Failed;
    std::string detail;
    std::vector<ConfigField> fields; // Unverified, Failed: the values not verified or differing

    bool operator==(const ApplyReportLine&) const = default;
};

// "confirmed", "unchanged", "unverified", "failed", "not sent": the words of every format.
[[nodiscard]] std::string_view ApplyResultText(ApplyResult result);

[[nodiscard]] std::string FormatApplyReport(std::span<const ApplyReportLine> lines, OutputFormat format);
