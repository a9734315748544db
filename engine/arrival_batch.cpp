/*
 * Turns each received datagram into a typed arrival at once, then hands the arrivals out through
 * Next until held is reached.
 */
#include "engine/arrival_batch.h"

#include "engine/wire_parse.h"

namespace vorn {

ArrivalBatch::ArrivalBatch(std::size_t longestDatagram)
    : datagrams(longestDatagram), arrivals(DatagramBatch::kCapacity) {}

std::size_t ArrivalBatch::Receive(NativeSocketHandle socket, std::size_t most) {
    // A new receive would overwrite arrivals not yet handed out.
    if (next < held) {
        return 0;
    }
    next = 0;
    held = 0;
    const std::size_t received = datagrams.Receive(socket, most);
    while (const std::optional<std::span<const std::uint8_t>> datagram = datagrams.Next()) {
        const std::string_view text = DatagramText(datagram->data(), datagram->size());
        Arrival& arrival = arrivals[held];
        arrival.kind = ClassifyDatagram(text);
        switch (arrival.kind) {
        case DatagramKind::Reconfigured:
            break;
        case DatagramKind::InvalidPassword:
            arrival.mac = ReadInvalidPasswordMac(text);
            break;
        case DatagramKind::ModuleScan:
            // Skips the increment of held, so the next datagram reuses this slot: of 5 datagrams
            // with one scan request, 4 are held and 5 returned.
            continue;
        case DatagramKind::Answer:
            arrival.answer = ParseAnswer(text);
            break;
        }
        ++held;
    }
    return received;
}

const ArrivalBatch::Arrival* ArrivalBatch::Next() {
    return next < held ? &arrivals[next++] : nullptr;
}

} // namespace vorn
