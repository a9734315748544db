// A module played by a lab test where vorn-sim will not do: a socket on port 3250 in a field of the
// lab, and a thread of its own that answers every scan request with the datagrams it was given and
// every configure request with others, and keeps the texts of the configure requests it received.
// Datagrams are sent as they stand, so they may hold what no real module would send. The thread ends
// with the object.
#pragma once

#include "tests/lab/support/udp_peer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lab {

struct PlayedReplies {
    std::vector<std::string> toScan;
    std::vector<std::string> toConfigure;
};

class PlayedModule {
public:
    // ownAddress: the field's address, whose broadcasts come back to the socket and are passed over.
    // Nothing when the socket cannot be opened in the namespace.
    [[nodiscard]] static std::unique_ptr<PlayedModule> Start(const std::string& namespaceName,
                                                             std::uint32_t ownAddress, PlayedReplies replies);

    PlayedModule(UdpPeer socket, std::uint32_t ownAddress, PlayedReplies replies);
    PlayedModule(const PlayedModule&) = delete;
    PlayedModule& operator=(const PlayedModule&) = delete;
    ~PlayedModule();

    // The configure requests received so far, without their NUL.
    [[nodiscard]] std::vector<std::string> ConfigureRequests() const;

private:
    void Serve();

    UdpPeer socket;
    std::uint32_t ownAddress;
    PlayedReplies replies;
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::vector<std::string> configureRequests;
    std::thread server;
};

} // namespace lab
