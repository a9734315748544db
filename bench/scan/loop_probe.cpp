/*
 * Records one time stamp per timer tick, bracketed by one at Start and one at Stop, and derives
 * gaps from neighbouring stamps.
 */
#include "bench/scan/loop_probe.h"

LoopProbe::LoopProbe(std::chrono::milliseconds interval) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    connect(&timer, &QTimer::timeout, this, &LoopProbe::Tick);
}

void LoopProbe::Start() {
    ticks.clear();
    ticks.reserve(4096);
    ticks.push_back(BurstClock::now());
    timer.start();
}

void LoopProbe::Stop() {
    timer.stop();
    ticks.push_back(BurstClock::now());
}

std::vector<double> LoopProbe::Gaps() const {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        gaps.push_back(Milliseconds(ticks[i] - ticks[i - 1]));
    }
    return gaps;
}

// Ticks at 0, 5, 30 and 35 ms have gaps of 5, 25 and 5, so this returns 5; between equal gaps the
// earliest wins.
double LoopProbe::LongestGapAt() const {
    std::size_t longest = 1;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i] - ticks[i - 1] > ticks[longest] - ticks[longest - 1]) {
            longest = i;
        }
    }
    return ticks.size() < 2 ? 0 : Milliseconds(ticks[longest - 1] - ticks.front());
}

void LoopProbe::Tick() {
    ticks.push_back(BurstClock::now());
}
