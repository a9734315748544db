// The engine's socket as Winsock has it: a SOCKET, closed when its holder goes; moves hand it on.
// SocketLayer holds Winsock 2.2 started for as long as it lives: an engine starts it before its socket
// is made and ends it after the socket is closed, so loading the library starts Winsock.
#pragma once

#include <winsock2.h>

#include <utility>

namespace vorn {

using NativeSocketHandle = SOCKET;
inline constexpr NativeSocketHandle kNoSocket = INVALID_SOCKET;

class NativeSocket {
public:
    NativeSocket() = default;
    explicit NativeSocket(SOCKET handle) : socket(handle) {}
    NativeSocket(NativeSocket&& other) noexcept : socket(std::exchange(other.socket, INVALID_SOCKET)) {}
    NativeSocket& operator=(NativeSocket&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other.socket, INVALID_SOCKET));
        }
        return *this;
    }
    NativeSocket(const NativeSocket&) = delete;
    NativeSocket& operator=(const NativeSocket&) = delete;
    ~NativeSocket() { Reset(); }

    [[nodiscard]] SOCKET Get() const { return socket; }
    explicit operator bool() const { return socket != INVALID_SOCKET; }

    void Reset(SOCKET replacement = INVALID_SOCKET) {
        if (socket != INVALID_SOCKET) {
            ::closesocket(socket);
        }
        socket = replacement;
    }

private:
    SOCKET socket = INVALID_SOCKET;
};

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
