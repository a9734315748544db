/*
 * Thin wrappers over descriptor calls that differ in how they treat signals and failures: ReadByte
 * reports an interruption to its caller, while ReadSome, WriteText and WriteAll try again;
 * WriteText drops an error, WriteAll returns it.
 */
#include "tools/vornctl/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vornctl {

bool IsTerminal(int fd) {
    return ::isatty(fd) == 1;
}

int ReadByte(int fd, char& byte) {
    const ssize_t got = ::read(fd, &byte, 1);
    if (got < 0) {
        return errno == EINTR ? kReadInterrupted : -1;
    }
    return static_cast<int>(got);
}

long ReadSome(int fd, std::span<char> buffer) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return static_cast<long>(got);
    }
}

void WriteText(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// True when fd was open already; false when it was closed, whether or not /dev/null could be
// opened in its place.
bool HoldDescriptor(int fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
        return true;
    }
    // open takes the lowest free number, which is fd when the ones below it are open; dup2 makes sure.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // With only 2 closed and fd 2, open returns 2 and nothing is left to do; with 0 closed too it
    // returns 0, which is copied to 2 and then closed again.
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return false;
}

// The result matters after writing: some file systems report a failed write only at close.
int CloseDescriptor(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace vornctl
