// A thread that plays a field of modules on 127.0.0.1: it sends answers (AnswerOf with rising
// indices, wrapping after 65535) to an engine's port, never more than `window` ahead of the answers
// the engine has notified, so that the engine's socket never overflows and no answer is lost. It
// sends until `total` answers are out, a send fails, or it is stopped; destruction stops it.
#pragma once

#include "tests/engine/loopback_peer.h"
#include "tests/support/notification_recorder.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <thread>

namespace vorn::test {

class AnswerFeeder {
public:
    static constexpr std::uint64_t kEndless = std::numeric_limits<std::uint64_t>::max();

    AnswerFeeder(std::uint16_t port, NotificationRecorder& counter, std::uint64_t window,
                 std::uint64_t total = kEndless);

    void Stop();
    // Answers handed to the socket so far.
    [[nodiscard]] std::uint64_t Sent() const { return sent; }

private:
    void Run(std::stop_token stop);

    std::uint16_t port;
    NotificationRecorder& counter;
    std::uint64_t window;
    std::uint64_t total;
    LoopbackPeer peer;
    std::atomic<std::uint64_t> sent{0};
    std::jthread thread;
};

} // namespace vorn::test
