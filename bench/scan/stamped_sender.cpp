/*
 * Sends prepared answers one by one from inside another network namespace. The order matters: the
 * thread enters the namespace, opens a broadcast socket there, builds every answer, and only then
 * starts to pause, stamp and send. The first failure ends the run, and the result then holds the
 * error along with the number sent before it.
 */
#include "bench/scan/stamped_sender.h"

#include "bench/scan/burst_clock.h"
#include "bench/scan/network_namespace.h"
#include "bench/scan/stamped_answer.h"

#include <vorn/vorn.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

class Socket {
public:
    Socket() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    [[nodiscard]] int Get() const { return fd; }

private:
    int fd;
};

// Reads errno, so it has to be called before anything else can change it.
std::string Failed(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

} // namespace

StampedSending SendStampedAnswers(const std::string& fieldNamespace, std::size_t count,
                                  std::chrono::microseconds minGap, std::chrono::microseconds maxGap) {
    StampedSending result;
    // A socket belongs to the namespace its thread is in when it is created, so this must come
    // before the socket is opened.
    if (!EnterNetworkNamespace(fieldNamespace, result.error)) {
        return result;
    }
    const Socket socket;
    const int on = 1;
    // Without SO_BROADCAST, Linux refuses a send to the broadcast address.
    if (socket.Get() < 0 || ::setsockopt(socket.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        result.error = Failed("broadcast socket");
        return result;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(VORN_PORT);
    target.sin_addr.s_addr = htonl(INADDR_BROADCAST);

    // Built ahead of the loop, so that no building falls between a pause and its send.
    std::vector<StampedAnswer> answers;
    answers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        answers.emplace_back(static_cast<std::uint32_t>(i));
    }
    // The fixed seed gives the same sequence of pauses on each run with the same limits.
    std::mt19937 random(3250);
    // Both limits can be drawn; minGap must not exceed maxGap.
    std::uniform_int_distribution<std::int64_t> gap(minGap.count(), maxGap.count());
    for (StampedAnswer& answer : answers) {
        std::this_thread::sleep_for(std::chrono::microseconds(gap(random)));
        // Stamped after the pause, right before the send, so that the pause doesn't count as
        // latency.
        answer.Stamp(Nanoseconds(BurstClock::now()));
        const std::string_view datagram = answer.Datagram();
        if (::sendto(socket.Get(), datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&target),
                     sizeof target) != static_cast<ssize_t>(datagram.size())) {
            result.error = Failed("sendto");
            return result;
        }
        ++result.sent;
    }
    return result;
}
