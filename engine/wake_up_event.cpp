#include "wake_up_event.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace vorn {

WakeUpEvent::WakeUpEvent() : event(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void WakeUpEvent::Signal() {
    eventfd_write(event.Get(), 1);
}

void WakeUpEvent::WaitForTraffic(int socket) {
    // poll passes over a negative descriptor, so without a socket only a signal ends the wait.
    pollfd watched[2] = {{event.Get(), POLLIN, 0}, {socket, POLLIN, 0}};
    // An interrupted wait returns too: the caller looks at what it waits for and waits again.
    if (::poll(watched, 2, -1) > 0 && (watched[0].revents & POLLIN) != 0) {
        eventfd_t signals = 0;
        eventfd_read(event.Get(), &signals);
    }
}

} // namespace vorn
