// A planned change as the settings a request for it would carry, for a module of the batch whose
// request was never sent (not listed, cancelled, refused, no password), so that its line in the view
// and in the change log says what it would have changed; and the planned change in words. A value the
// plan leaves out is left out, except the host name, which every request carries: the module's own
// when the plan keeps it. Pure.
#pragma once

#include "core/configure/settings_confirmation.h"
#include "core/plan/planned_module.h"

#include <vorn/vorn.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kNoChangeText = "no change";

// before: the module's answer, or one that reports nothing but the MAC for a module not listed.
[[nodiscard]] SentSettings PlannedSettings(const ConfigureChanges& changes,
                                           const VORN_ModuleScanResponseType& before);

// "IP address: 198.51.100.20 -> 198.51.100.31; Host name: \"a\" -> \"b\"", or kNoChangeText.
[[nodiscard]] std::string PlannedChangeText(const ConfigureChanges& changes,
                                            const VORN_ModuleScanResponseType& before);
