// How often a thread of this process gave up the processor, from /proc/self/task/<tid>/status: each
// voluntary switch is one sleep that ended in a wake-up, so their rate over an idle stretch is the
// thread's idle wake-ups.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

struct ThreadSwitches {
    std::uint64_t voluntary = 0;
    std::uint64_t involuntary = 0;
};

// Nothing when the thread has gone or its status can't be read.
[[nodiscard]] std::optional<ThreadSwitches> ReadThreadSwitches(pid_t thread);
