/*
 * Sends numbered answers from its own thread, holding back by the counter's tally; the constructor
 * starts that thread last, once the other members are ready.
 */
#include "tests/stress/answer_feeder.h"

namespace vorn::test {

AnswerFeeder::AnswerFeeder(std::uint16_t port, NotificationRecorder& counter, std::uint64_t window,
                           std::uint64_t total)
    : port(port), counter(counter), window(window), total(total),
      thread([this](std::stop_token stop) { Run(stop); }) {}

void AnswerFeeder::Stop() {
    thread.request_stop();
    if (thread.joinable()) {
        thread.join();
    }
}

void AnswerFeeder::Run(std::stop_token stop) {
    std::uint64_t next = 0;
    while (!stop.stop_requested() && next < total) {
        // With a window of 128, answer 128 waits for the first notification and answer 129 for the
        // second. A stop request ends the wait with false.
        if (next >= window && !counter.WaitForCount(VORN_NOTIFY_RESPONSE, next - window + 1, stop)) {
            return;
        }
        if (!peer.SendTo(port, AnswerOf(static_cast<std::uint16_t>(next)))) {
            return;
        }
        sent = ++next;
    }
}

} // namespace vorn::test
