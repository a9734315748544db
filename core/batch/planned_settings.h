// A planned change in words, so that a row of the batch says what it would change: what the settings a
// request for it would carry (PlannedSettings, plan_review.h) change on the module. Pure.
#pragma once

#include "core/plan/planned_module.h"

#include <vorn/vorn.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kNoChangeText = "no change";

// "IP address: 198.51.100.20 -> 198.51.100.31; Host name: \"a\" -> \"b\"", or kNoChangeText.
[[nodiscard]] std::string PlannedChangeText(const ConfigureChanges& changes,
                                            const VORN_ModuleScanResponseType& before);
