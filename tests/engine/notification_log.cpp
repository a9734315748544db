/*
 * Hands the codes notified on the engine's receive thread over to the test thread: Record appends
 * to the current log under its mutex and wakes WaitFor, which waits for a total count.
 */
#include "notification_log.h"

#include "gate.h"

#include <atomic>
#include <cassert>

namespace vorn::test {
namespace {

// The registered function is static and gets nothing but the code, so it finds its log through
// this pointer.
std::atomic<NotificationLog*> current{nullptr};

} // namespace

NotificationLog::NotificationLog() {
    current = this;
}

NotificationLog::~NotificationLog() {
    current = nullptr;
}

void NotificationLog::Record(std::int32_t code) {
    NotificationLog* log = current;
    assert(log != nullptr);
    std::function<void(std::int32_t)> hook;
    {
        // The hook is copied under the mutex and called without it, so a hook that blocks doesn't
        // hold up the log's other methods.
        const std::lock_guard guard(log->mutex);
        hook = log->hook;
    }
    if (hook) {
        hook(code);
    }
    {
        const std::lock_guard guard(log->mutex);
        // Logged after the hook has returned, so a test that saw the code in WaitFor can read what
        // the hook wrote.
        log->codes.push_back(code);
    }
    log->changed.notify_all();
}

void NotificationLog::SetHook(std::function<void(std::int32_t)> function) {
    const std::lock_guard guard(mutex);
    hook = std::move(function);
}

bool NotificationLog::WaitFor(std::size_t count) {
    std::unique_lock guard(mutex);
    return changed.wait_for(guard, kPatience, [&] { return codes.size() >= count; });
}

std::vector<std::int32_t> NotificationLog::Codes() {
    const std::lock_guard guard(mutex);
    return codes;
}

} // namespace vorn::test
