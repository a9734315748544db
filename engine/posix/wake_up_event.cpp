#include "engine/wake_up_event.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

// True when the event holds a signal, which is then taken.
bool TakeSignal(int event, const pollfd& watched) {
    if ((watched.revents & POLLIN) == 0) {
        return false;
    }
    eventfd_t signals = 0;
    eventfd_read(event, &signals);
    return true;
}

} // namespace

struct WakeUpEvent::Handles {
    platform::UniqueFd event;
    Clock::time_point lastReturn;
};

WakeUpEvent::WakeUpEvent()
    : handles(std::make_unique<Handles>(
          Handles{platform::UniqueFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), Clock::time_point()})) {}

WakeUpEvent::~WakeUpEvent() = default;

bool WakeUpEvent::Usable() const {
    return static_cast<bool>(handles->event);
}

void WakeUpEvent::Signal() {
    eventfd_write(handles->event.Get(), 1);
}

void WakeUpEvent::WaitForTraffic(NativeSocketHandle socket) {
    const int event = handles->event.Get();
    // poll passes over a negative descriptor, so without a socket only a signal ends the wait. An
    // interrupted wait returns too: the caller looks at what it waits for and waits again.
    pollfd watched[2] = {{event, POLLIN, 0}, {socket, POLLIN, 0}};
    if (::poll(watched, 2, -1) > 0 && !TakeSignal(event, watched[0])) {
        const Clock::duration left = handles->lastReturn + kGathering - Clock::now();
        if (left > Clock::duration::zero()) {
            const timespec gathering{0, static_cast<long>(std::chrono::nanoseconds(left).count())};
            pollfd signal{event, POLLIN, 0};
            if (::ppoll(&signal, 1, &gathering, nullptr) > 0) {
                TakeSignal(event, signal);
            }
        }
    }
    handles->lastReturn = Clock::now();
}

} // namespace vorn
