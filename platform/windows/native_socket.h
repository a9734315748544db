// A socket as Winsock has it: a SOCKET, closed when its holder goes; moves hand it on. The engine,
// vorn-sim and the tests' peers hold their sockets in it.
#pragma once

#include <winsock2.h>

#include <utility>

namespace platform {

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

} // namespace platform
