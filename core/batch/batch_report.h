// The batch's report as vornctl apply writes its own (core/plan/apply_report.h): one line per planned
// module in the batch's order, with its MAC, its plan line (0 for a change the window made), the result
// and the detail, and the fields not verified or differing. A module that differs, gave no answer,
// refused the password or whose read-back failed is "failed" there, as in vornctl's report. Pure.
#pragma once

#include "core/batch/batch_run.h"
#include "core/modules/list_export.h"
#include "core/plan/apply_report.h"

#include <string>
#include <vector>

// Every row must have ended.
[[nodiscard]] std::vector<ApplyReportLine> BatchReportLines(const BatchRun& run);

[[nodiscard]] std::string BatchReportText(const BatchRun& run, ListFileFormat format);
