// The report of vornctl apply: one line per line of the plan, in its order, with the module's MAC, the
// plan's line, the result and the detail: what changed for a confirmed module, why for a failed one.
// Table: a heading line and columns lined up two blanks apart; CSV: a heading line, fields quoted
// where they hold "," or a quote; JSON: an array of objects with the keys "mac", "line", "result" and
// "detail" (line a number, the others strings). Texts are written as module_text.h says. Pure.
#pragma once

#include "tools/vornctl/vornctl_command.h"

#include "core/modules/mac_text.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vornctl {

enum class ApplyResult {
    Confirmed, // changed, and the module's fresh answer shows the change
    Unchanged, // the module already had the planned values; nothing was sent
    Failed,
};

struct ApplyReportLine {
    MacAddress mac{};
    std::size_t line = 0;
    ApplyResult result = ApplyResult::Failed;
    std::string detail;

    bool operator==(const ApplyReportLine&) const = default;
};

// "confirmed", "unchanged", "failed": the words of every format.
[[nodiscard]] std::string_view ApplyResultText(ApplyResult result);

[[nodiscard]] std::string FormatApplyReport(std::span<const ApplyReportLine> lines, OutputFormat format);

} // namespace vornctl
