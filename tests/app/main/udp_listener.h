// A UDP socket on 127.0.0.1 at a port the system picks, playing the program that started Lanset as a
// picker. Receive waits up to five seconds for the next datagram. To show that nothing else came,
// send a marker from the test afterwards and see that it is the next datagram.
#pragma once

#include "platform/unique_fd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class UdpListener {
public:
    UdpListener() : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return;
        }
        socklen_t size = sizeof address;
        if (::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port = ntohs(address.sin_port);
        }
    }

    [[nodiscard]] std::uint16_t Port() const { return port; }

    [[nodiscard]] std::optional<std::string> Receive(sockaddr_in* sender = nullptr) const {
        pollfd ready{socket.Get(), POLLIN, 0};
        if (::poll(&ready, 1, 5000) != 1) {
            return std::nullopt;
        }
        std::array<char, 2048> buffer{};
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t received = ::recvfrom(socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &size);
        if (received < 0) {
            return std::nullopt;
        }
        if (sender != nullptr) {
            *sender = from;
        }
        return std::string(buffer.data(), static_cast<std::size_t>(received));
    }

    // Sends text to this listener from a socket of the test's own.
    void SendMarker(const std::string& text) const {
        const platform::UniqueFd sender(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ::sendto(sender.Get(), text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&address),
                 sizeof address);
    }

private:
    platform::UniqueFd socket;
    std::uint16_t port = 0;
};
