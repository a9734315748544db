/*
 * Answers scan and configure requests on a UDP port from a background thread. Start opens the
 * socket and the constructor launches Serve, which matches each datagram's text and broadcasts the
 * replies chosen for it. The test's thread shares with Serve the atomic stop and, under the mutex,
 * configureRequests.
 */
#include "tests/lab/vornctl_played_module.h"

namespace lab {

namespace {

constexpr std::uint16_t kPort = 3250;

} // namespace

std::unique_ptr<PlayedModule> PlayedModule::Start(const std::string& namespaceName, std::uint32_t ownAddress,
                                                  PlayedReplies replies) {
    std::optional<UdpPeer> socket = UdpPeer::Open(kAnyAddress, kPort, namespaceName);
    if (!socket) {
        return nullptr;
    }
    return std::make_unique<PlayedModule>(std::move(*socket), ownAddress, std::move(replies));
}

// server is the last member declared, so everything Serve uses exists before the thread starts.
PlayedModule::PlayedModule(UdpPeer peer, std::uint32_t own, PlayedReplies played)
    : socket(std::move(peer)), ownAddress(own), replies(std::move(played)), server([this] { Serve(); }) {}

// The join keeps the members alive until Serve has left its loop; an idle receive notices stop
// within about 50 ms.
PlayedModule::~PlayedModule() {
    stop = true;
    server.join();
}

std::vector<std::string> PlayedModule::ConfigureRequests() const {
    const std::lock_guard lock(mutex);
    return configureRequests;
}

void PlayedModule::Serve() {
    // The receive wakes up now and then to see whether the test is done.
    while (!stop) {
        const std::optional<PeerDatagram> datagram = socket.Receive(std::chrono::milliseconds(50));
        if (!datagram || datagram->source == ownAddress) {
            continue;
        }
        const std::string text = datagram->bytes.substr(0, datagram->bytes.find('\0'));
        const std::vector<std::string>* answer = nullptr;
        if (text == "Module Scan") {
            answer = &replies.toScan;
        } else if (text.starts_with("Configure: ")) {
            {
                // Stored before the answer goes out, so a test that has seen the answer finds the
                // request.
                const std::lock_guard lock(mutex);
                configureRequests.push_back(text);
            }
            answer = &replies.toConfigure;
        }
        if (answer != nullptr) {
            for (const std::string& reply : *answer) {
                static_cast<void>(socket.SendTo(kBroadcast, kPort, reply));
            }
        }
    }
}

} // namespace lab
