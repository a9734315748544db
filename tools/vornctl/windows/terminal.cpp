#include "tools/vornctl/terminal.h"

#include <windows.h>

#include <io.h>

#include <climits>

namespace vornctl {
namespace {

HANDLE ConsoleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

} // namespace

// A console has a console mode; a pipe or a file has none.
bool IsTerminal(int fd) {
    DWORD mode = 0;
    return ::_isatty(fd) != 0 && ::GetConsoleMode(ConsoleOf(fd), &mode) != 0;
}

int ReadByte(int fd, char& byte) {
    const int got = ::_read(fd, &byte, 1);
    return got < 0 ? -1 : got;
}

long ReadSome(int fd, std::span<char> buffer) {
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

} // namespace vornctl
