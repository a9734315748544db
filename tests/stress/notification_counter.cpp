/*
 * Passes codes from a plain function to the live counter through an atomic pointer, tallies them
 * under a mutex and wakes the waiting threads. The counter has to outlive the last call of Record.
 */
#include "notification_counter.h"

#include "gate.h"

#include <atomic>
#include <cassert>

namespace vorn::test {
namespace {

std::atomic<NotificationCounter*> current{nullptr};

} // namespace

NotificationCounter::NotificationCounter() {
    current = this;
}

NotificationCounter::~NotificationCounter() {
    current = nullptr;
}

void NotificationCounter::Record(std::int32_t code) {
    NotificationCounter* counter = current;
    assert(counter != nullptr);
    // Runs before the lock is taken, so a hook may call Count without deadlock.
    if (counter->hook) {
        counter->hook(code);
    }
    {
        const std::lock_guard guard(counter->mutex);
        if (code >= 0 && static_cast<std::size_t>(code) < counter->counts.size()) {
            ++counter->counts[static_cast<std::size_t>(code)];
        } else {
            ++counter->counts[0];
        }
    }
    // Waiters may want different codes or counts, so all are woken to check their own condition.
    counter->changed.notify_all();
}

void NotificationCounter::SetHook(std::function<void(std::int32_t)> function) {
    hook = std::move(function);
}

std::uint64_t NotificationCounter::Count(std::int32_t code) {
    const std::lock_guard guard(mutex);
    return counts.at(static_cast<std::size_t>(code));
}

bool NotificationCounter::WaitForCount(std::int32_t code, std::uint64_t count) {
    std::unique_lock guard(mutex);
    return changed.wait_for(guard, kPatience,
                            [&] { return counts.at(static_cast<std::size_t>(code)) >= count; });
}

bool NotificationCounter::WaitForCount(std::int32_t code, std::uint64_t count, std::stop_token stop) {
    std::unique_lock guard(mutex);
    // Returns the condition's final value, so a count already reached gives true even after a stop
    // request.
    return changed.wait(guard, stop, [&] { return counts.at(static_cast<std::size_t>(code)) >= count; });
}

} // namespace vorn::test
