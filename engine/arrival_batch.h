// The datagrams of one batch receive, read into what the engine queues (an answer's record, the MAC
// of a refused password) as soon as they come off the socket, so that the engine's lock is held only
// while they are queued and notified. Handed out one at a time in arrival order; those not handed out
// yet stay for later, so a caller that stops half-way loses nothing it took from the socket. Scan
// requests are passed over, as are the datagrams that DatagramBatch passes over. One thread uses it.
#pragma once

#include "engine/datagram_batch.h"
#include "engine/wire_classify.h"
#include "engine/wire_fields.h"

#include <vorn/vorn.h>

#include <cstddef>
#include <vector>

namespace vorn {

class ArrivalBatch {
public:
    struct Arrival {
        DatagramKind kind = DatagramKind::Answer;
        VORN_ModuleScanResponseType answer{}; // an Answer's record
        MacAddress mac{};                     // an InvalidPassword's MAC
    };

    explicit ArrivalBatch(std::size_t longestDatagram);

    // Once every arrival has been handed out, receives the datagrams waiting in the socket, up to most
    // (at most DatagramBatch::kCapacity), without waiting, and reads them. Returns how many datagrams
    // the socket gave, those passed over included: fewer than most means it had no more then. 0 while
    // arrivals of an earlier receive are still to be handed out.
    [[nodiscard]] std::size_t Receive(NativeSocketHandle socket, std::size_t most);

    // The oldest arrival not yet handed out, valid until the next Receive; nullptr once all were.
    [[nodiscard]] const Arrival* Next();

private:
    DatagramBatch datagrams;
    std::vector<Arrival> arrivals; // DatagramBatch::kCapacity of them
    std::size_t held = 0;
    std::size_t next = 0;
};

} // namespace vorn
