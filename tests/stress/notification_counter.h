// Counts the codes that an engine notifies, for tests that wait on counts instead of keeping every
// code. One counter is current at a time; its Record is the plain function registered with the
// engine. A hook, set before the engine starts, runs on the receive thread before each code counts.
// Codes other than 1, 2 and 3 count as code 0.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>

namespace vorn::test {

class NotificationCounter {
public:
    NotificationCounter();
    ~NotificationCounter();
    NotificationCounter(const NotificationCounter&) = delete;
    NotificationCounter& operator=(const NotificationCounter&) = delete;

    static void Record(std::int32_t code);

    void SetHook(std::function<void(std::int32_t)> hook);
    [[nodiscard]] std::uint64_t Count(std::int32_t code);
    // True once count codes of that kind were counted; false when they didn't come within the
    // test's patience.
    [[nodiscard]] bool WaitForCount(std::int32_t code, std::uint64_t count);
    // Waits without a deadline until count codes of that kind were counted or a stop is requested;
    // false on the stop.
    [[nodiscard]] bool WaitForCount(std::int32_t code, std::uint64_t count, std::stop_token stop);

private:
    std::mutex mutex;
    std::condition_variable_any changed;
    std::array<std::uint64_t, 4> counts{};
    std::function<void(std::int32_t)> hook;
};

} // namespace vorn::test
