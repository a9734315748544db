// Datagrams taken from a socket in batches, up to `kCapacity` of them per receive (one recvmmsg on
// Linux, a loop of receives on Windows), and handed out one at a time in arrival order. A datagram
// longer than the longest one allowed is passed over, as is an empty one. One thread uses it.
#pragma once

#include "socket_layer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vorn {

class DatagramBatch {
public:
    static constexpr std::size_t kCapacity = 64;

    explicit DatagramBatch(std::size_t longestDatagram);
    DatagramBatch(const DatagramBatch&) = delete;
    DatagramBatch& operator=(const DatagramBatch&) = delete;

    // Receives the datagrams waiting in the socket, up to most (at most kCapacity), without waiting,
    // in place of those received before. Returns how many it received: 0 when none was waiting or the
    // receive failed; fewer than most means the socket had no more then.
    [[nodiscard]] std::size_t Receive(NativeSocketHandle socket, std::size_t most);

    // The oldest datagram received and not yet handed out, valid until the next Receive; nothing once
    // all were handed out.
    [[nodiscard]] std::optional<std::span<const std::uint8_t>> Next();

private:
    // What the system's receive fills in: up to most slots from the first on, and the length of each;
    // a datagram that did not fit its slot has the length 0, as an empty one.
    [[nodiscard]] std::size_t ReceiveInto(NativeSocketHandle socket, std::size_t most);

    std::size_t longest;
    std::vector<std::uint8_t> bytes; // kCapacity slots of longest bytes
    std::array<std::size_t, kCapacity> lengths{};
    std::size_t held = 0;
    std::size_t next = 0;
};

} // namespace vorn
