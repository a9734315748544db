#include "datagram_batch.h"

#include <algorithm>
#include <cerrno>

namespace vorn {

DatagramBatch::DatagramBatch(std::size_t longestDatagram)
    : longest(longestDatagram), bytes(kCapacity * longestDatagram) {}

std::size_t DatagramBatch::Receive(int socket, std::size_t most) {
    if (next < held) {
        return held - next;
    }
    held = 0;
    next = 0;
    for (std::size_t i = 0; i < kCapacity; ++i) {
        parts[i] = {bytes.data() + i * longest, longest};
        messages[i] = {};
        messages[i].msg_hdr.msg_iov = &parts[i];
        messages[i].msg_hdr.msg_iovlen = 1;
    }
    int received = -1;
    do {
        received = ::recvmmsg(socket, messages.data(), static_cast<unsigned>(std::min(most, kCapacity)),
                              MSG_DONTWAIT, nullptr);
    } while (received < 0 && errno == EINTR);
    // Nothing waiting (EAGAIN), or an error that the next receive tries past.
    held = received > 0 ? static_cast<std::size_t>(received) : 0;
    return held;
}

std::optional<std::span<const std::uint8_t>> DatagramBatch::Next() {
    while (next < held) {
        const mmsghdr& message = messages[next];
        const std::uint8_t* slot = bytes.data() + next * longest;
        ++next;
        // Linux cuts a datagram that doesn't fit and says so in MSG_TRUNC: such a one is dropped whole.
        if (message.msg_len == 0 || (message.msg_hdr.msg_flags & MSG_TRUNC) != 0) {
            continue;
        }
        return std::span<const std::uint8_t>(slot, message.msg_len);
    }
    return std::nullopt;
}

} // namespace vorn
