// The threads of this process, from /proc/self/task. A thread that was joined can still be listed for
// a moment while the kernel finishes its exit, so a test that expects a count waits for it to settle.
#pragma once

#include "tests/support/wait_until.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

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
    return WaitUntil([count] { return ProcessThreads() == count; });
}

} // namespace vorn::test
