// What one receiver made of one scan burst, and the figures over several rounds of it. Pure
// arithmetic over what the rounds noted.
#pragma once

#include "bench/scan/sample_summary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct BurstRound {
    std::size_t answers = 0;               // taken (the engine) or counted (the bare receiver)
    std::size_t notifications = 0;         // code-1 notifications; the bare receiver has none
    std::size_t missed = 0;                // notifications for which no record could be taken
    std::optional<double> sendMs;          // the call that sent the scan request
    std::optional<double> toFirstMs;       // from the scan to the first answer's arrival (its notification)
    std::optional<double> toLastMs;        // from the scan to the last answer's arrival
    std::optional<double> toTakenMs;       // from the scan to the last record taken; the engine only
    std::optional<double> inGetResponseMs; // the taking thread in VORN_GetResponse, in all
    std::optional<double> longestGetResponseMs; // and in its longest call
    std::optional<double> cpuMs;   // the receiving thread (the engine's receive thread) over the burst
    std::optional<double> sleeps;  // the receiving thread's sleeps that ended in a wake-up, over the burst
    std::optional<unsigned> drops; // datagrams the kernel dropped on the socket
};

struct BurstFigures {
    SampleSummary answers;
    SampleSummary sendMs;
    SampleSummary toFirstMs;
    SampleSummary toLastMs;
    SampleSummary toTakenMs;
    SampleSummary inGetResponseMs;
    SampleSummary longestGetResponseMs;
    SampleSummary cpuMs;
    SampleSummary sleeps;
    std::size_t missed = 0;
    unsigned drops = 0;
    std::size_t rounds = 0;
};

[[nodiscard]] BurstFigures Figures(const std::vector<BurstRound>& rounds);

// "12.3 [11.9-14.0]": the median and the range over the rounds; "-" without samples.
[[nodiscard]] std::string MedianAndRange(const SampleSummary& summary, int decimals);
