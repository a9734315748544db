// A plain IPv4 UDP socket for lab tests: it plays a station or listens in a field, so a test can see
// datagrams exactly as they cross the lab. It may be opened inside another network namespace of the
// lab; it stays there for its whole life. Owns its descriptor; used by one thread.
#pragma once

#include "platform/unique_fd.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lab {

struct PeerDatagram {
    std::string bytes;
    std::uint32_t source = 0; // host order
    std::uint16_t sourcePort = 0;
    std::uint32_t destination = 0; // the address it was sent to, host order
};

class UdpPeer {
public:
    // Bound to address:port (port 0: any free one) with SO_BROADCAST on; nothing when that fails.
    // namespaceName empty: the caller's network namespace.
    [[nodiscard]] static std::optional<UdpPeer> Open(std::uint32_t address, std::uint16_t port,
                                                     const std::string& namespaceName = {});

    UdpPeer(UdpPeer&& other) noexcept = default;
    UdpPeer& operator=(UdpPeer&&) = delete;
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;
    ~UdpPeer() = default;

    [[nodiscard]] std::uint16_t Port() const;

    // True when the whole datagram was handed to the socket.
    [[nodiscard]] bool SendTo(std::uint32_t address, std::uint16_t port, std::string_view bytes) const;

    // The next datagram; nothing when none arrives within limit.
    [[nodiscard]] std::optional<PeerDatagram> Receive(std::chrono::milliseconds limit) const;

private:
    explicit UdpPeer(platform::UniqueFd descriptor) : fd(std::move(descriptor)) {}

    platform::UniqueFd fd;
};

inline constexpr std::uint32_t kBroadcast = 0xFFFFFFFF;
inline constexpr std::uint32_t kAnyAddress = 0;
inline constexpr std::uint32_t kLoopback = 0x7F000001;

// The dotted quad as a host-order value; 0 when the text is none.
[[nodiscard]] std::uint32_t AddressValue(const std::string& text);

} // namespace lab
