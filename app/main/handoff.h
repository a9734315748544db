#pragma once

// The picker hand-off: the IP and MAC texts of the module the user picked, sent back to the program
// that started Lanset as one UDP datagram. The datagram goes from a socket of its own (any local
// address, a port the system chooses) to 127.0.0.1 only, never elsewhere; its payload is the text
// without a terminating zero. Call it from any thread; it does not block beyond the send.
#include <cstdint>
#include <string>
#include <string_view>

// "<SELECTED_IP>ip</SELECTED_IP>\n<SELECTED_MAC>mac</SELECTED_MAC>", \n being one line feed.
[[nodiscard]] std::string HandoffText(std::string_view ip, std::string_view mac);

// Sends text to 127.0.0.1 at port; true when the whole text went out as one datagram.
bool SendHandoff(std::uint16_t port, std::string_view text);
