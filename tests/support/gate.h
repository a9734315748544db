// A one-way gate between test threads: Wait blocks until Open was called, or gives up after a
// generous deadline so that a fault fails the test instead of hanging it.
#pragma once

#include "tests/support/wait_until.h"

#include <condition_variable>
#include <mutex>

namespace vorn::test {

class Gate {
public:
    void Open() {
        {
            const std::lock_guard guard(mutex);
            open = true;
        }
        changed.notify_all();
    }

    [[nodiscard]] bool Wait() {
        std::unique_lock guard(mutex);
        return changed.wait_for(guard, kPatience, [this] { return open; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
};

} // namespace vorn::test
