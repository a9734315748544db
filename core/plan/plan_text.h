// The text of a plan, read whole before anything else, by vornctl apply and the window's "Apply
// plan..." alike. A plan of more than kLongestPlan lines (the heading and blank lines counted, as the
// lines are numbered) is refused with the number of its lines, and one of more than kLargestPlanBytes
// at once, so that neither is held in memory or reviewed. A directory is refused as one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

inline constexpr std::size_t kLongestPlan = 100000;
// Far more than kLongestPlan lines of the longest cells take.
inline constexpr std::size_t kLargestPlanBytes = 32 * 1024 * 1024;

// Reads the plan into text chunk by chunk through read (the bytes it put into the chunk, 0 at the end,
// negative when reading failed); name says which plan in the reasons ("the plan 'plan.csv'"). The
// reason in words when it cannot be used (text is then empty), empty otherwise.
[[nodiscard]] std::string ReadPlanChunks(const std::function<long(std::span<char>)>& read,
                                         const std::string& name, std::string& text);

// The same for the file at path.
[[nodiscard]] std::string ReadPlanFile(const std::filesystem::path& path, const std::string& name,
                                       std::string& text);
