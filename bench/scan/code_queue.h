// The codes of the engine's notifications on their way from its receive thread to a window thread, as
// the program's posted events carry them: Post never waits for the window thread and never calls into
// the engine; Take hands them out in the order posted. Any number of posting threads, one taking
// thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

class CodeQueue {
public:
    void Post(std::int32_t code);
    // Waits for the next code; nothing once Close was called and every code posted before was taken.
    [[nodiscard]] std::optional<std::int32_t> Take();
    void Close();

private:
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::int32_t> codes;
    bool closed = false;
};
