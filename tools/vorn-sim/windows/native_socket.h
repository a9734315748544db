// The simulator's socket as Winsock has it: a SOCKET, closed when its holder goes; moves hand it on.
#pragma once

#include <winsock2.h>

#include <utility>

namespace vornsim {

using NativeSocketHandle = SOCKET;

// Sole owner of a SOCKET. Copies are deleted because two holders would close the same handle
// twice; INVALID_SOCKET marks a holder that owns nothing.
class NativeSocket {
public:
    NativeSocket() = default;
    explicit NativeSocket(SOCKET handle) : socket(handle) {}
    NativeSocket(NativeSocket&& other) noexcept : socket(std::exchange(other.socket, INVALID_SOCKET)) {}
    // Closes its own socket before it takes the other's. Without the self check, moving a holder
    // onto itself would close its socket and leave it empty.
    NativeSocket& operator=(NativeSocket&& other) noexcept {
        if (this != &other) {
            Close();
            socket = std::exchange(other.socket, INVALID_SOCKET);
        }
        return *this;
    }
    NativeSocket(const NativeSocket&) = delete;
    NativeSocket& operator=(const NativeSocket&) = delete;
    ~NativeSocket() { Close(); }

    [[nodiscard]] SOCKET Get() const { return socket; }
    // Compared with INVALID_SOCKET because Winsock's mark for no socket is not 0.
    explicit operator bool() const { return socket != INVALID_SOCKET; }

private:
    void Close() {
        if (socket != INVALID_SOCKET) {
            ::closesocket(socket);
            socket = INVALID_SOCKET;
        }
    }

    SOCKET socket = INVALID_SOCKET;
};

} // namespace vornsim
