/*
 * Carries codes from the engine's plain callback to the waiting test. Record finds the recorder
 * through a process-wide pointer, runs the hook, then stores the code and its count under the
 * mutex and wakes every wait. The waits and readers take the same mutex, so the list and the
 * counts agree whenever a test looks.
 */
#include "tests/support/notification_recorder.h"

#include <atomic>
#include <cassert>

namespace vorn::test {
namespace {

std::atomic<NotificationRecorder*> current{nullptr};

} // namespace

NotificationRecorder::NotificationRecorder() {
    current = this;
}

NotificationRecorder::~NotificationRecorder() {
    current = nullptr;
}

void NotificationRecorder::Record(std::int32_t code) {
    NotificationRecorder* recorder = current;
    assert(recorder != nullptr);
    std::function<void(std::int32_t)> hook;
    {
        // The hook is copied under the lock, so SetHook may replace it while the copy runs.
        const std::lock_guard guard(recorder->mutex);
        hook = recorder->hook;
    }
    // Outside the lock: a hook may call back into the engine, whose thread may be waiting to record.
    if (hook) {
        hook(code);
    }
    {
        const std::lock_guard guard(recorder->mutex);
        recorder->codes.push_back(code);
        ++recorder->Slot(code);
    }
    recorder->changed.notify_all();
}

void NotificationRecorder::SetHook(std::function<void(std::int32_t)> function) {
    const std::lock_guard guard(mutex);
    hook = std::move(function);
}

void NotificationRecorder::Clear() {
    const std::lock_guard guard(mutex);
    codes.clear();
    counts = {};
}

std::vector<std::int32_t> NotificationRecorder::Codes() {
    const std::lock_guard guard(mutex);
    return codes;
}

std::uint64_t NotificationRecorder::Count(std::int32_t code) {
    const std::lock_guard guard(mutex);
    return Slot(code);
}

bool NotificationRecorder::WaitFor(std::size_t count) {
    std::unique_lock guard(mutex);
    // Counts from the last Clear, so codes that came before the wait satisfy it too.
    return changed.wait_for(guard, kPatience, [&] { return codes.size() >= count; });
}

bool NotificationRecorder::WaitForCount(std::int32_t code, std::uint64_t count,
                                        std::chrono::milliseconds limit) {
    std::unique_lock guard(mutex);
    return changed.wait_for(guard, limit, [&] { return Slot(code) >= count; });
}

bool NotificationRecorder::WaitForCount(std::int32_t code, std::uint64_t count, std::stop_token stop) {
    std::unique_lock guard(mutex);
    // Returns what the condition says at the end, so a stop that comes when the count is already
    // reached still gives true.
    return changed.wait(guard, stop, [&] { return Slot(code) >= count; });
}

// Hands out a reference into counts, so the caller must hold the mutex while using it.
std::uint64_t& NotificationRecorder::Slot(std::int32_t code) {
    return counts[code >= VORN_NOTIFY_RESPONSE && code <= VORN_NOTIFY_INVALID_PASSWORD
                      ? static_cast<std::size_t>(code)
                      : 0];
}

} // namespace vorn::test
