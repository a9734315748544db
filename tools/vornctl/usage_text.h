// The text of vornctl --help, and the line that follows a command-line error. Pure.
#pragma once

#include <string_view>

namespace vornctl {

[[nodiscard]] std::string_view UsageText();

inline constexpr std::string_view kTryHelpText = "Try 'vornctl --help' for more.\n";

} // namespace vornctl
