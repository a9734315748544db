// vorn-sim started for a lab test: in a lab namespace through `ip netns exec` (or, with an empty
// name, in the test's own), handed over once it reports that it listens.
#pragma once

#include "tests/lab/support/child_process.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lab {

// Nothing, after a test failure saying why, when it did not start or did not report that it listens
// within limit.
[[nodiscard]] std::optional<ChildProcess> StartVornSim(const std::string& namespaceName,
                                                       const std::vector<std::string>& arguments,
                                                       std::chrono::milliseconds limit);

} // namespace lab
