/*
 * Asks the kernel about sockets through getsockopt and through the process's own descriptor table.
 * One function reads the figures of a given descriptor; the other finds a descriptor by its bound
 * port, so its result can be passed to the first.
 */
#include "bench/scan/socket_figures.h"

#include <arpa/inet.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <string>

std::optional<SocketFigures> ReadSocketFigures(int socket) {
    SocketFigures figures;
    socklen_t length = sizeof figures.receiveBufferBytes;
    if (::getsockopt(socket, SOL_SOCKET, SO_RCVBUF, &figures.receiveBufferBytes, &length) != 0) {
        return std::nullopt;
    }
    std::uint32_t memory[SK_MEMINFO_VARS] = {};
    length = sizeof memory;
    // The kernel writes back how many bytes it filled. The drops entry has index 8 in 4-byte
    // words, so the length must exceed 32 or the entry would still be the zero set above.
    if (::getsockopt(socket, SOL_SOCKET, SO_MEMINFO, memory, &length) != 0 ||
        length <= SK_MEMINFO_DROPS * sizeof memory[0]) {
        return std::nullopt;
    }
    figures.drops = memory[SK_MEMINFO_DROPS];
    return figures;
}

std::optional<int> FindUdpSocket(std::uint16_t port) {
    std::error_code error;
    // With the error code given, a directory that can't be opened yields an empty range and so no
    // socket.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) {
            continue;
        }
        struct stat status {};
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_in local{};
        socklen_t localLength = sizeof local;
        if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode) ||
            ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_DGRAM ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) {
            continue;
        }
        // An IPv6 socket also gets this far, its address cut to fit, and is turned away by its
        // family. An unbound socket has port 0, so port 0 is no useful argument.
        if (local.sin_family == AF_INET && ntohs(local.sin_port) == port) {
            return fd;
        }
    }
    return std::nullopt;
}
