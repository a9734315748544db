// The engine's socket layer as Winsock has it: SocketLayer holds Winsock 2.2 started for as long as it
// lives. An engine starts it before its socket is made and ends it after the socket is closed, so
// loading the library starts Winsock.
#pragma once

#include "native_socket.h"

#include <winsock2.h>

namespace vorn {

using platform::kNoSocket;
using platform::NativeSocket;
using platform::NativeSocketHandle;

class SocketLayer {
public:
    SocketLayer() {
        WSADATA data{};
        started = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    SocketLayer(const SocketLayer&) = delete;
    SocketLayer& operator=(const SocketLayer&) = delete;
    ~SocketLayer() {
        if (started) {
            ::WSACleanup();
        }
    }

private:
    bool started = false;
};

} // namespace vorn
