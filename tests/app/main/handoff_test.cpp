/*
 * Pins the text that hands the selected address and MAC to a calling program, and its sending as
 * one UDP datagram to a port on this machine. The sending tests use a real listener on the
 * loopback address.
 */
#include "app/main/handoff.h"

#include "tests/app/main/udp_listener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(HandoffText, IsTheTwoElementsJoinedByOneLineFeed) {
    EXPECT_EQ(HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E"),
              "<SELECTED_IP>10.1.2.3</SELECTED_IP>\n<SELECTED_MAC>00-0A-1B-2C-3D-4E</SELECTED_MAC>");
}

TEST(HandoffText, LengthFollowsTheTexts) {
    // The tags and the line feed take 57 characters (13 + 14 + 1 + 14 + 15). The address adds 8
    // and the MAC 17, which gives 82; two "N/A" texts give 57 + 6 = 63.
    EXPECT_EQ(HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E").size(), 82u);
    EXPECT_EQ(HandoffText("", "").size(), 57u);
    EXPECT_EQ(HandoffText("N/A", "N/A").size(), 63u);
}

TEST(SendHandoff, OneDatagramWithTheWholeTextAndNoTerminator) {
    const UdpListener listener;
    ASSERT_NE(listener.Port(), 0);
    const std::string text = HandoffText("10.1.2.3", "00-0A-1B-2C-3D-4E");
    ASSERT_TRUE(SendHandoff(listener.Port(), text));
    sockaddr_in sender{};
    EXPECT_EQ(listener.Receive(&sender), text);
    EXPECT_EQ(ntohl(sender.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_NE(ntohs(sender.sin_port), listener.Port()) << "sent from a socket of its own";
    // Our own datagram after it is the next one only if the hand-off was a single datagram.
    listener.SendMarker("marker");
    EXPECT_EQ(listener.Receive(), "marker");
}

TEST(SendHandoff, EmptySelectionStillSends) {
    const UdpListener listener;
    ASSERT_TRUE(SendHandoff(listener.Port(), HandoffText("", "")));
    const std::optional<std::string> received = listener.Receive();
    // Stops the test here if nothing arrived, because the next line dereferences the optional.
    ASSERT_TRUE(received);
    EXPECT_EQ(received->size(), 57u);
}

} // namespace
