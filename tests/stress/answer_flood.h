// Threads that send answers to an engine's port on 127.0.0.1 as fast as they can, paced by nothing,
// until the flood is destroyed. What the engine's full socket refuses is lost; the flood goes on.
#pragma once

#include <cstdint>
#include <thread>
#include <vector>

namespace vorn::test {

class AnswerFlood {
public:
    AnswerFlood(std::uint16_t port, int senders);

private:
    std::vector<std::jthread> threads;
};

} // namespace vorn::test
