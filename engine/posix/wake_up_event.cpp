#include "engine/wake_up_event.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace vorn {

struct WakeUpEvent::Handles {
    platform::UniqueFd event;
};

WakeUpEvent::WakeUpEvent()
    : handles(
          std::make_unique<Handles>(Handles{platform::UniqueFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))})) {}

WakeUpEvent::~WakeUpEvent() = default;

bool WakeUpEvent::Usable() const {
    return static_cast<bool>(handles->event);
}

void WakeUpEvent::Signal() {
    eventfd_write(handles->event.Get(), 1);
}

void WakeUpEvent::WaitForTraffic(NativeSocketHandle socket) {
    // poll passes over a negative descriptor, so without a socket only a signal ends the wait. An
    // interrupted wait returns too: the caller looks at what it waits for and waits again.
    pollfd watched[2] = {{handles->event.Get(), POLLIN, 0}, {socket, POLLIN, 0}};
    if (::poll(watched, 2, -1) > 0 && (watched[0].revents & POLLIN) != 0) {
        eventfd_t signals = 0;
        eventfd_read(handles->event.Get(), &signals);
    }
}

} // namespace vorn
