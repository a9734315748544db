/*
 * Spreads the answers to each scan over time. AddRound records when a scan came, NextDue gives the
 * earliest time at which an answer is due, and TakeDue hands out the due module indices and moves
 * each round on, dropping it after its last module.
 */
#include "tools/vorn-sim/scan_schedule.h"

#include <algorithm>

namespace vornsim {

ScanSchedule::ScanSchedule(std::size_t count, std::chrono::milliseconds answerSpread)
    : moduleCount(count), spread(answerSpread) {}

bool ScanSchedule::AddRound(Clock::time_point now) {
    if (rounds.size() >= kMaxRounds) {
        return false;
    }
    // An empty field has nothing to answer, and storing no round also keeps DueTime from dividing
    // by zero.
    if (moduleCount > 0) {
        rounds.push_back({now, 0});
    }
    return true;
}

ScanSchedule::Clock::time_point ScanSchedule::DueTime(const Round& round) const {
    // Multiplying before dividing keeps the fraction: 1000 ms over 4 modules gives offsets of 0,
    // 250, 500 and 750 ms.
    const auto offset = std::chrono::duration_cast<Clock::duration>(spread) *
                        static_cast<Clock::rep>(round.next) / static_cast<Clock::rep>(moduleCount);
    return round.start + offset;
}

std::optional<ScanSchedule::Clock::time_point> ScanSchedule::NextDue() const {
    std::optional<Clock::time_point> next;
    // A newer round can be due before an older one, so all of them are compared.
    for (const Round& round : rounds) {
        const Clock::time_point due = DueTime(round);
        next = next ? std::min(*next, due) : due;
    }
    return next;
}

std::vector<std::size_t> ScanSchedule::TakeDue(Clock::time_point now, std::size_t limit) {
    std::vector<std::size_t> due;
    for (Round& round : rounds) {
        // Modules cut off by the limit stay in their round, so NextDue may afterwards lie in the
        // past.
        while (due.size() < limit && round.next < moduleCount && DueTime(round) <= now) {
            due.push_back(round.next++);
        }
    }
    std::erase_if(rounds, [this](const Round& round) { return round.next == moduleCount; });
    return due;
}

} // namespace vornsim
