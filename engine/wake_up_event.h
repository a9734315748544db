// What the receive thread sleeps on between drains: a datagram waiting in the socket, or a signal from
// another thread (a stop, a socket set up since the wait began). The wait has no time limit, so an idle
// engine is never woken. A signal given before the wait makes the next wait return at once; one wait
// takes every signal given so far. Any thread may signal; one thread waits.
#pragma once

#include "platform/unique_fd.h"

namespace vorn {

class WakeUpEvent {
public:
    WakeUpEvent();

    // False when the system gave no event: nothing could wake a waiting thread then.
    [[nodiscard]] bool Usable() const { return static_cast<bool>(event); }

    void Signal();
    // Returns when a datagram waits in socket (none when socket is -1) or a signal came.
    void WaitForTraffic(int socket);

private:
    platform::UniqueFd event;
};

} // namespace vorn
