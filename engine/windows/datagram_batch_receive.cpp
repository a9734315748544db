#include "engine/datagram_batch.h"

namespace vorn {

// Winsock has no batch receive: one receive per datagram until the socket has none left.
std::size_t DatagramBatch::ReceiveInto(NativeSocketHandle socket, std::size_t most) {
    std::size_t count = 0;
    while (count < most) {
        char* slot = reinterpret_cast<char*>(bytes.data() + count * longest);
        const int received = ::recv(socket, slot, static_cast<int>(longest), 0);
        if (received >= 0) {
            lengths[count++] = static_cast<std::size_t>(received);
            continue;
        }
        // Winsock cuts a datagram that doesn't fit and reports WSAEMSGSIZE: such a one is dropped
        // whole. WSAECONNRESET reports an earlier send that found no listener, not a datagram.
        // Anything else, WSAEWOULDBLOCK above all, means nothing more is waiting now.
        const int error = ::WSAGetLastError();
        if (error == WSAEMSGSIZE) {
            lengths[count++] = 0;
        } else if (error != WSAECONNRESET) {
            break;
        }
    }
    return count;
}

} // namespace vorn
