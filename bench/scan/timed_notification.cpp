/*
 * Notes the time and number of answer notifications in two atomics, then passes every code on to
 * EngineCallback. The callback writes them and other threads may read them without a lock.
 */
#include "bench/scan/timed_notification.h"

#include "app/binding/engine_callback.h"

#include <vorn/vorn.h>

#include <atomic>

namespace {

std::atomic<std::size_t> answers{0};
std::atomic<std::int64_t> lastAnswer{0};

} // namespace

void TimedEngineCallback(std::int32_t code) {
    if (code == VORN_NOTIFY_RESPONSE) {
        // The time is stored before the release increment, so a reader that sees the new count
        // through the acquire load sees this time or a later one.
        lastAnswer.store(Nanoseconds(BurstClock::now()), std::memory_order_relaxed);
        answers.fetch_add(1, std::memory_order_release);
    }
    EngineCallback(code);
}

void ForgetNotifications() {
    answers = 0;
    lastAnswer = 0;
}

std::size_t AnswersNotified() {
    return answers.load(std::memory_order_acquire);
}

std::optional<BurstClock::time_point> LastAnswerNotified() {
    if (AnswersNotified() == 0) {
        return std::nullopt;
    }
    return BurstClock::time_point(std::chrono::nanoseconds(lastAnswer.load(std::memory_order_relaxed)));
}
