// The text of vornctl apply's plan, read whole before anything else (core/plan/plan_text.h: its
// limits): from the file named, or from standard input for "-" (kPlanFromStandardInput). Main thread
// only.
#pragma once

#include <string>

namespace vornctl {

// "standard input" for "-", the file's name in quotes otherwise.
[[nodiscard]] std::string PlanName(const std::string& planFile);

// Reads the plan into text; the reason in words when it cannot be used (text is then empty), empty
// otherwise.
[[nodiscard]] std::string ReadPlanText(const std::string& planFile, int standardInput, std::string& text);

} // namespace vornctl
