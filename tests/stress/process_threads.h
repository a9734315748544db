// The threads of this process, from /proc/self/task. A thread that was joined can still be listed for
// a moment while the kernel finishes its exit, so a test that expects a count waits for it to settle.
#pragma once

#include "tests/support/gate.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <thread>

namespace vorn::test {

// 0 when the list can't be read.
inline std::size_t ProcessThreads() {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return error ? 0 : count;
}

// True once the process has exactly count threads; false when it still has another number after the
// tests' patience.
inline bool ThreadsSettleAt(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (ProcessThreads() != count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

} // namespace vorn::test
