/*
 * Sends a scan request from a socket on the protocol port and receives the answers in batches
 * until enough have come or a deadline passes. Open makes and binds the socket, and the object
 * owns it from then on; SendScan must come before a receiving call for there to be anything to
 * receive. CountAnswers and StampDelays share one receive loop and differ only in the callback
 * they give it: one notes moments, the other turns stamps into delays.
 */
#include "bench/scan/bare_receiver.h"

#include "bench/scan/stamped_answer.h"

#include <vorn/vorn.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kBatch = 64;
constexpr std::size_t kDatagramBytes = 1500;
// The sizeof counts the terminating zero, so the datagram is 12 bytes: 11 letters and the zero.
// IsScan compares all 12, so the same text without the zero is taken for an answer.
constexpr std::string_view kScanDatagram{"Module Scan", sizeof "Module Scan"};

// An answer is anything but a scan request; only the fbType of a stamped one is looked at.
bool IsScan(const char* bytes, std::size_t length) {
    return std::string_view(bytes, length) == kScanDatagram;
}

std::string Failed(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Rounds up, so 0.3 ms left gives 1 and a poll never gets 0 while time remains. 0 therefore means
// that the deadline has passed, and Receive ends on it.
int MillisecondsUntil(BurstClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - BurstClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::optional<BareReceiver> BareReceiver::Open(int receiveBufferBytes, std::string& error) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = Failed("socket");
        return std::nullopt;
    }
    // Owns fd from here on, so each early return below closes it. The error text is built before
    // that, while errno is still that of the failed call.
    BareReceiver receiver(fd);
    const int on = 1;
    // The kernel doubles the request: for a reported 425984 bytes, 212992 are asked.
    const int asked = receiveBufferBytes / 2;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(VORN_PORT);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &asked, sizeof asked) != 0) {
        error = Failed("setsockopt");
        return std::nullopt;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        error = Failed("bind 0.0.0.0:3250");
        return std::nullopt;
    }
    return receiver;
}

// Leaves -1 behind, so the moved-from object's destructor does not close the socket that Open
// hands out.
BareReceiver::BareReceiver(BareReceiver&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

BareReceiver::~BareReceiver() {
    if (fd >= 0) {
        ::close(fd);
    }
}

bool BareReceiver::SendScan() {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(VORN_PORT);
    target.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    return ::sendto(fd, kScanDatagram.data(), kScanDatagram.size(), 0,
                    reinterpret_cast<const sockaddr*>(&target),
                    sizeof target) == static_cast<ssize_t>(kScanDatagram.size());
}

// Calls take(bytes, length, when received) for every answer; stops when take has had expected.
template <typename Take>
void BareReceiver::Receive(std::size_t expected, const BurstWait& wait, BareWait between, Take take) {
    // On the heap, as the batch takes 64 * 1500 = 96,000 bytes. A longer datagram is cut to 1500.
    std::vector<std::array<char, kDatagramBytes>> buffers(kBatch);
    std::array<iovec, kBatch> parts{};
    std::array<mmsghdr, kBatch> messages{};
    std::size_t answers = 0;
    BurstClock::time_point deadline = BurstClock::now() + wait.first;
    while (answers < expected) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            parts[i] = {buffers[i].data(), buffers[i].size()};
            // The kernel writes lengths and flags into these headers, so they are set up anew for
            // each call.
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int received = ::recvmmsg(fd, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
        if (received > 0) {
            // One moment serves the whole batch, and the batch is handed on whole, so take can get
            // more than expected.
            const BurstClock::time_point now = BurstClock::now();
            for (int i = 0; i < received; ++i) {
                const std::size_t length = messages[i].msg_len;
                if (!IsScan(buffers[i].data(), length)) {
                    ++answers;
                    take(buffers[i].data(), length, now);
                }
            }
            deadline = now + wait.idle;
            continue;
        }
        if (received < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        }
        const int timeout = MillisecondsUntil(deadline);
        if (timeout == 0) {
            return;
        }
        pollfd watched{fd, POLLIN, 0};
        // Only a timeout ends the wait here; readiness or a signal leads back to recvmmsg. When
        // spinning, the loop goes straight back without sleeping.
        if (between == BareWait::Poll && ::poll(&watched, 1, timeout) == 0) {
            return;
        }
    }
}

BareCount BareReceiver::CountAnswers(std::size_t expected, const BurstWait& wait, BareWait between) {
    BareCount count;
    Receive(expected, wait, between, [&count](const char*, std::size_t, BurstClock::time_point when) {
        // Tests the count before the increment, so only the first answer sets firstAnswer. Without
        // answers both moments keep their default value.
        if (count.answers++ == 0) {
            count.firstAnswer = when;
        }
        count.lastAnswer = when;
    });
    return count;
}

std::vector<double> BareReceiver::StampDelays(std::size_t expected, const BurstWait& wait, BareWait between) {
    std::vector<double> delays;
    delays.reserve(expected);
    Receive(expected, wait, between,
            [&delays](const char* bytes, std::size_t length, BurstClock::time_point when) {
                // The fbType item as the engine would read it: "fb type = " up to the next ";".
                const std::string_view text(bytes, strnlen(bytes, length));
                constexpr std::string_view kKey = "fb type = ";
                const std::size_t at = text.find(kKey);
                if (at == std::string_view::npos) {
                    return;
                }
                // With the key at 20 and the ";" at 45, the value is the 45 - 20 - 10 = 15
                // characters from 30. Without a ";" the length is huge and substr cuts it at the
                // end of the text.
                const std::string_view value =
                    text.substr(at + kKey.size(), text.find(';', at) - at - kKey.size());
                // An answer without a readable stamp adds no delay but still counts towards
                // expected, so the result can be shorter than the number of answers.
                if (const std::optional<std::int64_t> stamp = ReadStamp(value)) {
                    delays.push_back(static_cast<double>(Nanoseconds(when) - *stamp) / 1000.0);
                }
            });
    return delays;
}
