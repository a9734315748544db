#include "engine/datagram_batch.h"

#include <sys/socket.h>

#include <cerrno>

namespace vorn {

std::size_t DatagramBatch::ReceiveInto(NativeSocketHandle socket, std::size_t most) {
    std::array<iovec, kCapacity> parts{};
    std::array<mmsghdr, kCapacity> messages{};
    for (std::size_t i = 0; i < kCapacity; ++i) {
        parts[i] = {bytes.data() + i * longest, longest};
        messages[i].msg_hdr.msg_iov = &parts[i];
        messages[i].msg_hdr.msg_iovlen = 1;
    }
    int received = -1;
    do {
        received = ::recvmmsg(socket, messages.data(), static_cast<unsigned>(most), MSG_DONTWAIT, nullptr);
    } while (received < 0 && errno == EINTR);
    // Nothing waiting (EAGAIN), or an error that the next receive tries past.
    const std::size_t count = received > 0 ? static_cast<std::size_t>(received) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Linux cuts a datagram that doesn't fit and says so in MSG_TRUNC: such a one is dropped whole.
        const bool cut = (messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
        lengths[i] = cut ? 0 : messages[i].msg_len;
    }
    return count;
}

} // namespace vorn
