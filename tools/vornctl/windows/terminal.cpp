/*
 * Wraps the C runtime's descriptor calls for reading, writing, closing and telling a console from
 * other targets. No state is kept between calls, and failures come back as return values, except
 * in WriteText, which drops them.
 */
#include "tools/vornctl/terminal.h"

#include <windows.h>

#include <io.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>

namespace vornctl {
namespace {

HANDLE ConsoleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

} // namespace

// A console has a console mode; a pipe or a file has none.
bool IsTerminal(int fd) {
    // Both tests count: _isatty also accepts other character devices, such as NUL, which have no
    // console mode.
    DWORD mode = 0;
    return ::_isatty(fd) != 0 && ::GetConsoleMode(ConsoleOf(fd), &mode) != 0;
}

int ReadByte(int fd, char& byte) {
    const int got = ::_read(fd, &byte, 1);
    return got < 0 ? -1 : got;
}

long ReadSome(int fd, std::span<char> buffer) {
    // The runtime reports the count as an int, so one call asks for at most INT_MAX bytes.
    const unsigned chunk = buffer.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(buffer.size());
    return ::_read(fd, buffer.data(), chunk);
}

void WriteText(int fd, std::string_view text) {
    while (!text.empty()) {
        const unsigned chunk = text.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(text.size());
        const int written = ::_write(fd, text.data(), chunk);
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const unsigned chunk = text.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(text.size());
        const int written = ::_write(fd, text.data(), chunk);
        if (written < 0) {
            return errno;
        }
        // A short write is no failure: the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool HoldDescriptor(int fd) {
    if (::_get_osfhandle(fd) != -1) {
        return true;
    }
    const int null = ::_open("NUL", _O_RDWR);
    // The runtime may have opened NUL on fd itself; closing it then would empty the slot again.
    if (null >= 0 && null != fd) {
        ::_dup2(null, fd);
        ::_close(null);
    }
    return false;
}

int CloseDescriptor(int fd) {
    return ::_close(fd) == 0 ? 0 : errno;
}

} // namespace vornctl
