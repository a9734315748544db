/*
 * Keeps each batch in fixed slots of one buffer and skips the slots of length 0 when handing out.
 */
#include "engine/datagram_batch.h"

#include <algorithm>

namespace vorn {

DatagramBatch::DatagramBatch(std::size_t longestDatagram)
    : longest(longestDatagram), bytes(kCapacity * longestDatagram) {}

std::size_t DatagramBatch::Receive(NativeSocketHandle socket, std::size_t most) {
    next = 0;
    held = ReceiveInto(socket, std::min(most, kCapacity));
    return held;
}

std::optional<std::span<const std::uint8_t>> DatagramBatch::Next() {
    while (next < held) {
        const std::size_t length = lengths[next];
        // Slots lie longest bytes apart whatever the datagrams' lengths: with longest 1500, slot 2
        // starts at byte 3000.
        const std::uint8_t* slot = bytes.data() + next * longest;
        ++next;
        if (length == 0) {
            continue;
        }
        return std::span<const std::uint8_t>(slot, length);
    }
    return std::nullopt;
}

} // namespace vorn
