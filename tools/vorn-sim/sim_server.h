// The simulator's run: it waits on its socket and for the stop request (sim_wait.h), hands every
// received datagram to the field, sends the answers that the scan schedule makes due and the notices of
// configure requests, and writes the log. It runs on the thread that calls Run.
#pragma once

#include "tools/vorn-sim/datagram_log.h"
#include "tools/vorn-sim/scan_schedule.h"
#include "tools/vorn-sim/sim_field.h"
#include "tools/vorn-sim/sim_wait.h"
#include "tools/vorn-sim/udp_socket.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace vornsim {

class SimServer {
public:
    struct Setup {
        std::uint32_t targetAddress = 0xFFFFFFFF;
        std::uint16_t port = 3250;
        std::chrono::milliseconds spread{0};
        std::FILE* log = nullptr; // not owned; none when null
    };

    SimServer(SimField& field, UdpSocket& socket, SimWait& wait, const Setup& setup);

    // Returns when the stop is requested.
    void Run();

private:
    void Receive();
    void SendDue();
    void Send(std::span<const std::string_view> datagrams, std::string_view note);
    void Log(Direction direction, std::string_view peer, std::string_view datagram, std::string_view note);
    void FlushLog();

    SimField& field;
    UdpSocket& socket;
    SimWait& wait;
    Setup setup;
    ScanSchedule schedule;
    std::string targetText;
    ScanSchedule::Clock::time_point started = ScanSchedule::Clock::now();
};

} // namespace vornsim
