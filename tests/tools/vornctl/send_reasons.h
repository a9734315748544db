// Why a send fails, for the tests of vornctl's messages, as the system numbers and words it: errno and
// the C library's texts on Linux, Winsock's codes and FormatMessage's texts on Windows. One file per
// operating system beside this header.
#pragma once

#include <string>

namespace vornctl::test {

struct SendReason {
    int number;
    std::string words;
};

// vornctl has words of its own for these two.
[[nodiscard]] int PortTakenReason();
[[nodiscard]] int TooLongReason();

[[nodiscard]] SendReason NoRouteReason();
[[nodiscard]] SendReason EngineBusyReason();

} // namespace vornctl::test
