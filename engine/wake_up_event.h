// What the receive thread sleeps on between drains: a datagram waiting in the socket, or a signal from
// another thread (a stop, a socket set up since the wait began). The wait has no time limit, so an idle
// engine is never woken. A signal given before the wait makes the next wait return at once; one wait
// takes every signal given so far. Any thread may signal; one thread waits. An eventfd and poll on
// Linux; an event and WSAEventSelect on Windows.
//
// While answers pour in, a wake-up costs the receive thread more than the receive of a datagram. So on
// Linux a datagram that arrives sooner than kGathering after the last wait returned waits until then,
// with those that follow it, and one wake-up takes them all; a signal still ends the wait at once, and
// a datagram after a quiet stretch is taken at once. Windows, whose waits count in milliseconds, takes
// each datagram as it comes.
#pragma once

#include "socket_layer.h"

#include <chrono>
#include <memory>

namespace vorn {

class WakeUpEvent {
public:
    static constexpr std::chrono::microseconds kGathering{100};

    WakeUpEvent();
    WakeUpEvent(const WakeUpEvent&) = delete;
    WakeUpEvent& operator=(const WakeUpEvent&) = delete;
    ~WakeUpEvent();

    // False when the system gave no event: nothing could wake a waiting thread then.
    [[nodiscard]] bool Usable() const;

    void Signal();
    // Returns when a datagram waits in socket (none when socket is kNoSocket) or a signal came.
    void WaitForTraffic(NativeSocketHandle socket);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

} // namespace vorn
