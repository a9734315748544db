// When each module answers a scan. Every scan starts a round in which module i of n is due at
// start + spread * i / n; a spread of zero makes the whole field due at once (a burst). Rounds run side
// by side; at most kMaxRounds are pending, so a flood of scans cannot grow the simulator without
// bound. Time is passed in, so the schedule needs no clock of its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace vornsim {

class ScanSchedule {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxRounds = 16;

    ScanSchedule(std::size_t moduleCount, std::chrono::milliseconds spread);

    // False, and nothing scheduled, when kMaxRounds rounds are pending.
    [[nodiscard]] bool AddRound(Clock::time_point now);

    // When the next answer is due; nothing when no round is pending.
    [[nodiscard]] std::optional<Clock::time_point> NextDue() const;

    // The modules due at now, oldest round first, at most limit of them.
    [[nodiscard]] std::vector<std::size_t> TakeDue(Clock::time_point now, std::size_t limit);

private:
    struct Round {
        Clock::time_point start;
        std::size_t next = 0;
    };

    [[nodiscard]] Clock::time_point DueTime(const Round& round) const;

    std::size_t moduleCount;
    std::chrono::milliseconds spread;
    std::deque<Round> rounds;
};

} // namespace vornsim
