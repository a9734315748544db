// The command line of the scan-burst benchmarks:
//   [--modules N,N,...] [--rounds R] [--singles M]
// N from 1 to 100,000 modules per burst, R rounds per N, M single answers for the latency (used by
// scan_burst_bench alone). Parsing only reads the arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct BurstOptions {
    std::vector<std::size_t> modules{100, 1000, 10000};
    std::size_t rounds = 5;
    std::size_t singles = 2000;
};

// Nothing when an option is unknown, lacks its value or the value is out of range.
[[nodiscard]] std::optional<BurstOptions> ParseBurstOptions(int argc, char** argv);

inline constexpr const char* kBurstUsage = "[--modules N,N,...] [--rounds R] [--singles M]";
