// The text of vornctl apply's plan, read whole before anything else: from the file named, or from
// standard input for "-" (kPlanFromStandardInput). A directory is refused as one. A plan of more than
// kLongestPlan lines (the heading and blank lines counted, as the lines are numbered) is refused with
// the number of its lines, and one of more than kLargestPlanBytes at once, so that neither is held
// in memory or reviewed. Main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace vornctl {

inline constexpr std::size_t kLongestPlan = 100000;
// Far more than kLongestPlan lines of the longest cells take.
inline constexpr std::size_t kLargestPlanBytes = 32 * 1024 * 1024;

// "standard input" for "-", the file's name in quotes otherwise.
[[nodiscard]] std::string PlanName(const std::string& planFile);

// Reads the plan into text; the reason in words when it cannot be used (text is then empty), empty
// otherwise.
[[nodiscard]] std::string ReadPlanText(const std::string& planFile, int standardInput, std::string& text);

} // namespace vornctl
