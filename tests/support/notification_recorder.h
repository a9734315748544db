// Records the codes that an engine notifies, for a test to wait on: every code in order, and a count
// per code that a wait reads in constant time, so that floods of tens of thousands stay cheap. One
// recorder is current at a time, from its construction to its destruction; its Record is the plain
// function registered with the engine and runs on the engine's receive thread, which must have
// stopped calling it before the recorder goes. A hook runs there before each code is recorded.
#pragma once

#include "tests/support/wait_until.h"

#include <vorn/vorn.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

namespace vorn::test {

class NotificationRecorder {
public:
    NotificationRecorder();
    ~NotificationRecorder();
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    static void Record(std::int32_t code);

    void SetHook(std::function<void(std::int32_t)> hook);
    // Forgets the codes recorded so far.
    void Clear();

    [[nodiscard]] std::vector<std::int32_t> Codes();
    // Codes other than 1, 2 and 3 count as code 0.
    [[nodiscard]] std::uint64_t Count(std::int32_t code);

    // True once count codes of any kind were recorded; false when they did not come within the
    // test's patience.
    [[nodiscard]] bool WaitFor(std::size_t count);
    // True once count codes of that kind were recorded; false when they did not come within limit.
    [[nodiscard]] bool WaitForCount(std::int32_t code, std::uint64_t count,
                                    std::chrono::milliseconds limit = kPatience);
    // Waits without a deadline until count codes of that kind were recorded or a stop is requested;
    // false on the stop.
    [[nodiscard]] bool WaitForCount(std::int32_t code, std::uint64_t count, std::stop_token stop);

private:
    [[nodiscard]] std::uint64_t& Slot(std::int32_t code);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<std::int32_t> codes;
    std::array<std::uint64_t, 4> counts{};
    std::function<void(std::int32_t)> hook;
};

} // namespace vorn::test
