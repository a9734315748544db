// The one clock of the scan benchmarks: the steady clock, CLOCK_MONOTONIC, which every network
// namespace of the machine shares, so that a moment taken in the field compares with one taken in the
// station.
#pragma once

#include <chrono>
#include <cstdint>

using BurstClock = std::chrono::steady_clock;

[[nodiscard]] inline std::int64_t Nanoseconds(BurstClock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

[[nodiscard]] inline double Milliseconds(BurstClock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// When a round of answers counts as over: every expected answer is in, or none came for idle once
// answers began, or none came at all within first.
struct BurstWait {
    std::chrono::milliseconds first{3000};
    std::chrono::milliseconds idle{400};
};
