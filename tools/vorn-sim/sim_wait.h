// What the simulator's run waits for: datagrams on its socket or the request to stop, for at most a
// given time. The stop comes from SIGINT or SIGTERM on Linux (blocked for the process and taken
// through a signalfd), from Ctrl+C, Ctrl+Break or the console closing on Windows. Prepare it on the
// main thread before any other thread starts; one thread waits.
#pragma once

#include "tools/vorn-sim/udp_socket.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace vornsim {

class SimWait {
public:
    enum class Woken { Datagrams, Stop, Timeout };

    // The reason in error, and nothing, when the stop request cannot be caught.
    [[nodiscard]] static std::unique_ptr<SimWait> Prepare(std::string& error);

    SimWait(const SimWait&) = delete;
    SimWait& operator=(const SimWait&) = delete;
    ~SimWait();

    // No timeout waits until a datagram or the stop comes. A wait that fails says why in error and
    // counts as the stop.
    [[nodiscard]] Woken Wait(const UdpSocket& socket, std::optional<std::chrono::nanoseconds> timeout,
                             std::string& error);

private:
    struct State;

    explicit SimWait(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

} // namespace vornsim
