// The MAC address that names the module to configure, in the form the module list shows, six
// two-digit hexadecimal numbers joined by "-" ("00-30-11-AA-BB-CC"), with digits in either case and
// nothing else. Pure.
#pragma once

#include "core/modules/mac_text.h"

#include <optional>
#include <string_view>

[[nodiscard]] std::optional<MacAddress> ParseMacArgument(std::string_view text);
