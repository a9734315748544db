// How long the event loop of the thread it lives on goes without turning: a precise timer ticks every
// interval, and the gaps between ticks say how late a user's input would be handled at worst, since
// input, timers and posted events take turns in the same loop.
#pragma once

#include "bench/scan/burst_clock.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <vector>

class LoopProbe : public QObject {
    Q_OBJECT

public:
    explicit LoopProbe(std::chrono::milliseconds interval);

    void Start();
    void Stop();
    // Milliseconds between successive ticks since Start.
    [[nodiscard]] std::vector<double> Gaps() const;
    // Milliseconds from Start to the beginning of the longest gap.
    [[nodiscard]] double LongestGapAt() const;

private:
    void Tick();

    QTimer timer;
    std::vector<BurstClock::time_point> ticks;
};
