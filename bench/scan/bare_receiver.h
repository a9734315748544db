// The limit of this machine: a socket on the protocol port with the engine's receive buffer that sends
// the scan request itself and then only counts what arrives, up to 64 datagrams per recvmmsg. Between
// receives it either sleeps in poll until more arrives, as the engine's receive thread does, or spins,
// so that no datagram ever has to wake it. Its own scan request, which comes back to it, is not
// counted. It must be the only socket on the port of its
// network namespace, so it never runs beside a loaded engine. One thread uses it.
#pragma once

#include "bench/scan/burst_clock.h"
#include "bench/scan/socket_figures.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class BareWait { Poll, Spin };

struct BareCount {
    std::size_t answers = 0;
    BurstClock::time_point firstAnswer{}; // when the recvmmsg that brought the first answer returned
    BurstClock::time_point lastAnswer{};  // and the last
};

class BareReceiver {
public:
    // receiveBufferBytes as SO_RCVBUF reports it (the kernel doubles what is asked); nothing, with the
    // reason in error, when the socket cannot be made or bound.
    [[nodiscard]] static std::optional<BareReceiver> Open(int receiveBufferBytes, std::string& error);

    BareReceiver(BareReceiver&& other) noexcept;
    BareReceiver& operator=(BareReceiver&&) = delete;
    BareReceiver(const BareReceiver&) = delete;
    BareReceiver& operator=(const BareReceiver&) = delete;
    ~BareReceiver();

    // Broadcasts the scan request, as the engine does.
    [[nodiscard]] bool SendScan();

    [[nodiscard]] BareCount CountAnswers(std::size_t expected, const BurstWait& wait, BareWait between);

    // For stamped answers: how long after its stamp each was received, in microseconds, until expected
    // have come or the wait ends.
    [[nodiscard]] std::vector<double> StampDelays(std::size_t expected, const BurstWait& wait,
                                                  BareWait between);

    [[nodiscard]] std::optional<SocketFigures> Figures() const { return ReadSocketFigures(fd); }

private:
    explicit BareReceiver(int socket) : fd(socket) {}

    template <typename Take>
    void Receive(std::size_t expected, const BurstWait& wait, BareWait between, Take take);

    int fd = -1;
};
