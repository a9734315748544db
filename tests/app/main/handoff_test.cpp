#include "handoff.h"

#include "unique_fd.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <optional>
#include <string>

namespace {

TEST(HandoffText, IsTheTwoElementsJoinedByOneLineFeed) {
    EXPECT_EQ(HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E"),
              "<SELECTED_IP>10.1.2.3</SELECTED_IP>\n<SELECTED_MAC>00-0A-1B-2C-3D-4E</SELECTED_MAC>");
}

TEST(HandoffText, LengthFollowsTheTexts) {
    EXPECT_EQ(HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E").size(), 82u);
    EXPECT_EQ(HandoffText("", "").size(), 57u);
    EXPECT_EQ(HandoffText("N/A", "N/A").size(), 63u);
}

// A UDP socket on 127.0.0.1 at a port the system picks, playing the program that started Lanset.
class Listener {
public:
    Listener() : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return;
        }
        socklen_t size = sizeof address;
        ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    std::uint16_t port = 0;

    // The next datagram with its sender, waiting for it up to five seconds.
    std::optional<std::string> Receive(sockaddr_in* sender = nullptr) const {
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

private:
    UniqueFd socket;
};

TEST(SendHandoff, OneDatagramWithTheWholeTextAndNoTerminator) {
    const Listener listener;
    ASSERT_NE(listener.port, 0);
    const std::string text = HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E");
    ASSERT_TRUE(SendHandoff(listener.port, text));
    sockaddr_in sender{};
    EXPECT_EQ(listener.Receive(&sender), text);
    EXPECT_EQ(ntohl(sender.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_NE(ntohs(sender.sin_port), listener.port) << "sent from a socket of its own";
    // Our own datagram after it is the next one only if the hand-off was a single datagram.
    ASSERT_TRUE(SendHandoff(listener.port, "marker"));
    EXPECT_EQ(listener.Receive(), "marker");
}

TEST(SendHandoff, EmptySelectionStillSends) {
    const Listener listener;
    ASSERT_TRUE(SendHandoff(listener.port, HandoffText("", "")));
    const std::optional<std::string> received = listener.Receive();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->size(), 57u);
}

} // namespace
