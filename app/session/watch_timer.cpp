/*
 * Turns a due time on the watch's clock into a QTimer wait.
 */
#include "app/session/watch_timer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

void ArmWatchTimer(QTimer& timer, const ConfigureWatch& watch) {
    const std::optional<ConfigureWatch::Clock::time_point> due = watch.NextDue();
    if (!due) {
        timer.stop();
        return;
    }
    // Rounded up, 2.3 ms to 3, so the timer does not expire early; an overdue step waits 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - ConfigureWatch::Clock::now());
    timer.start(std::max(wait, std::chrono::milliseconds(0)));
}
