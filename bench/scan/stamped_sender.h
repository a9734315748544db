// A field of modules that answer one at a time, for the latency of a single answer: from the calling
// thread, moved into the field's network namespace, it broadcasts count stamped answers (one module
// each) to the protocol port, with a random pause of minGap to maxGap before each. Blocks until all
// are sent. The thread stays in the field namespace afterwards: run it on a thread of its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

struct StampedSending {
    std::size_t sent = 0;
    std::string error; // why sending stopped early; empty when all were sent
};

[[nodiscard]] StampedSending SendStampedAnswers(const std::string& fieldNamespace, std::size_t count,
                                                std::chrono::microseconds minGap,
                                                std::chrono::microseconds maxGap);
