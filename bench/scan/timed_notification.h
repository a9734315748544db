// The program's notification function, EngineCallback, behind one that first notes when each code-1
// notification came: registered in its place, it leaves the window's path as it is and tells the
// benchmark when the last answer reached the engine. It runs on the engine's receive thread.
#pragma once

#include "bench/scan/burst_clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>

void TimedEngineCallback(std::int32_t code);

// Since the last ForgetNotifications.
void ForgetNotifications();
[[nodiscard]] std::size_t AnswersNotified();
[[nodiscard]] std::optional<BurstClock::time_point> LastAnswerNotified();
