/*
 * Blocks until a datagram can be read, a time limit passes or the process is told to stop. Prepare
 * makes SIGINT and SIGTERM readable from a descriptor, and Wait polls it together with the socket,
 * so one call covers both without a signal handler.
 */
#include "tools/vorn-sim/sim_wait.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vornsim {

struct SimWait::State {
    platform::UniqueFd signals;
};

SimWait::SimWait(std::unique_ptr<State> waitState) : state(std::move(waitState)) {}

SimWait::~SimWait() = default;

std::unique_ptr<SimWait> SimWait::Prepare(std::string& error) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking is needed for signalfd: an unblocked signal would still take its default action and
    // end the process instead of being read from the descriptor.
    if (sigprocmask(SIG_BLOCK, &stopSignals, nullptr) != 0) {
        error = std::string("sigprocmask: ") + std::strerror(errno);
        return nullptr;
    }
    platform::UniqueFd signals(signalfd(-1, &stopSignals, SFD_CLOEXEC));
    if (!signals) {
        error = std::string("signalfd: ") + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SimWait>(new SimWait(std::make_unique<State>(State{std::move(signals)})));
}

SimWait::Woken SimWait::Wait(const UdpSocket& socket, std::optional<std::chrono::nanoseconds> timeout,
                             std::string& error) {
    timespec wait{};
    // A timeout of 1.5 s becomes tv_sec 1 and tv_nsec 500000000; without one, ppoll gets a null
    // pointer and waits without limit.
    if (timeout) {
        wait.tv_sec = static_cast<time_t>(timeout->count() / 1000000000);
        wait.tv_nsec = static_cast<long>(timeout->count() % 1000000000);
    }
    pollfd fds[2] = {{socket.Descriptor(), POLLIN, 0}, {state->signals.Get(), POLLIN, 0}};
    if (::ppoll(fds, 2, timeout ? &wait : nullptr, nullptr) < 0) {
        if (errno == EINTR) {
            return Woken::Timeout;
        }
        error = std::string("poll: ") + std::strerror(errno);
        // A failed poll also gives Stop; the error text tells it from a signal, which leaves error
        // untouched.
        return Woken::Stop;
    }
    // Checked before the socket, so a stop wins even when datagrams are waiting.
    if (fds[1].revents & POLLIN) {
        signalfd_siginfo info{};
        (void)::read(state->signals.Get(), &info, sizeof info);
        return Woken::Stop;
    }
    return (fds[0].revents & POLLIN) != 0 ? Woken::Datagrams : Woken::Timeout;
}

} // namespace vornsim
