/*
 * Starts sender threads that each repeat one fixed answer through a peer of their own; destroying
 * the vector of jthreads requests their stop and joins them.
 */
#include "tests/stress/answer_flood.h"

#include "tests/engine/loopback_peer.h"

#include <string>

namespace vorn::test {

AnswerFlood::AnswerFlood(std::uint16_t port, int senders) {
    for (int i = 0; i < senders; ++i) {
        threads.emplace_back([port](std::stop_token stop) {
            const LoopbackPeer peer;
            const std::string answer = AnswerOf(1);
            while (!stop.stop_requested()) {
                static_cast<void>(peer.SendTo(port, answer));
            }
        });
    }
}

} // namespace vorn::test
