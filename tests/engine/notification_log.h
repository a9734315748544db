// Records the codes that an engine notifies, in order, for a test to wait on. One log is current at a
// time; its Record is the plain function registered with the engine. A hook set before the traffic
// starts runs on the receive thread before each code is logged.
#pragma once

#include <vorn/vorn.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace vorn::test {

class NotificationLog {
public:
    NotificationLog();
    ~NotificationLog();
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    static void Record(std::int32_t code);

    void SetHook(std::function<void(std::int32_t)> hook);
    // True once count codes were logged; false when they didn't come within the test's patience.
    [[nodiscard]] bool WaitFor(std::size_t count);
    [[nodiscard]] std::vector<std::int32_t> Codes();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::int32_t> codes;
    std::function<void(std::int32_t)> hook;
};

} // namespace vorn::test
