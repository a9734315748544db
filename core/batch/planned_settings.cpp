/*
 * Applies the planned changes to the module's earlier record and words what SentChanges finds
 * between the two, or a fixed text if that is nothing.
 */
#include "core/batch/planned_settings.h"

#include "core/changes/change_line.h"
#include "core/changes/configure_attempt.h"
#include "core/plan/plan_review.h"

std::string PlannedChangeText(const ConfigureChanges& changes, const VORN_ModuleScanResponseType& before) {
    ChangeRecord record;
    record.changes = SentChanges(before, PlannedSettings(changes, before));
    return record.changes.empty() ? std::string(kNoChangeText) : ChangesText(record);
}
