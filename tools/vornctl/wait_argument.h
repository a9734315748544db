// The wait of --wait: seconds as a decimal number with at most three digits after the point ("2",
// "0.5", "1.250"), from 0 to an hour. Pure.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vornctl {

inline constexpr std::chrono::milliseconds kDefaultWait{2000};
inline constexpr std::chrono::milliseconds kLongestWait{3600 * 1000};

[[nodiscard]] std::optional<std::chrono::milliseconds> ParseWaitArgument(std::string_view text);

// The wait as a person would write it back: "2 s", "0.5 s".
[[nodiscard]] std::string FormatWait(std::chrono::milliseconds wait);

} // namespace vornctl
