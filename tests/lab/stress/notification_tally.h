// Counts the engine's notifications by code, in constant time, for lab tests that see tens of
// thousands of them. Notify is the plain function registered with the engine; it runs on the engine's
// receive thread. One tally per process.
#pragma once

#include <vorn/vorn.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace lab {

class NotificationTally {
public:
    static void Notify(std::int32_t code) {
        {
            const std::lock_guard lock(mutex);
            ++counts[code >= 1 && code <= 3 ? static_cast<std::size_t>(code) : 0];
        }
        arrived.notify_all();
    }

    static void Clear() {
        const std::lock_guard lock(mutex);
        counts = {};
    }

    // Codes other than 1, 2 and 3 count as code 0.
    [[nodiscard]] static std::uint64_t Count(std::int32_t code) {
        const std::lock_guard lock(mutex);
        return counts.at(static_cast<std::size_t>(code));
    }

    // True when count notifications of code have arrived within limit.
    [[nodiscard]] static bool WaitForCount(std::int32_t code, std::uint64_t count,
                                           std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, limit,
                                [&] { return counts.at(static_cast<std::size_t>(code)) >= count; });
    }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable arrived;
    static inline std::array<std::uint64_t, 4> counts{};
};

} // namespace lab
