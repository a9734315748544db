#pragma once

// "Apply plan...": a file dialog "Open plan" over the window for a plan of vornctl apply's form, its text
// read (core/plan/plan_text.h, with its limits) and parsed, then its review against the listed modules in
// CPlanReviewDlg. A plan that cannot be read or parsed is told in a box, in the words vornctl uses, the
// parse errors each with its line. GUI thread.
#include "core/plan/planned_module.h"

#include <vorn/vorn.h>

#include <optional>
#include <span>
#include <vector>

class MessageBoxes;
class QWidget;

// The modules to send once the review was accepted; nothing when the user cancelled or the plan could
// not be used.
[[nodiscard]] std::optional<std::vector<PlannedModule>>
ReviewPlanFile(QWidget& window, std::span<const VORN_ModuleScanResponseType> listed, MessageBoxes& boxes);
