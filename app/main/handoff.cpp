/*
 * Builds the hand-off text and sends it over a UDP socket opened for that one datagram.
 */
#include "app/main/handoff.h"

#include "platform/unique_fd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

std::string HandoffText(std::string_view ip, std::string_view mac) {
    std::string text = "<SELECTED_IP>";
    text += ip;
    text += "</SELECTED_IP>\n<SELECTED_MAC>";
    text += mac;
    text += "</SELECTED_MAC>";
    return text;
}

bool SendHandoff(std::uint16_t port, std::string_view text) {
    const platform::UniqueFd socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket) {
        return false;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Port 0 lets the system choose a free one.
    local.sin_port = 0;
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        return false;
    }
    sockaddr_in caller{};
    caller.sin_family = AF_INET;
    caller.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    caller.sin_port = htons(port);
    const ssize_t sent = ::sendto(socket.Get(), text.data(), text.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&caller), sizeof caller);
    // sendto returns -1 on failure, which no text size equals. True means the system took the
    // datagram; UDP does not tell whether a program was listening at the port.
    return sent == static_cast<ssize_t>(text.size());
}
