// The engine's notifications as vornctl waits for them. The engine calls Notify on its receive thread
// with its lock held; Notify only appends the code and wakes the waiting thread, and the waiting
// thread never calls the engine while it holds the queue, so neither thread ever waits for the other.
// The engine takes a plain function, so there is one queue per process.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace vornctl {

class NotificationQueue {
public:
    // The function to register with the engine.
    static void Notify(std::int32_t code);

    // The oldest code not yet taken; nothing when none has come by the deadline.
    [[nodiscard]] static std::optional<std::int32_t> WaitNext(std::chrono::steady_clock::time_point deadline);

    // Drops every code not yet taken.
    static void Clear();
};

} // namespace vornctl
