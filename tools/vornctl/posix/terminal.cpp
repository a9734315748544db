#include "terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace vornctl {

struct EchoOff::Saved {
    int fd;
    termios settings;
};

bool IsTerminal(int fd) {
    return ::isatty(fd) == 1;
}

int ReadByte(int fd, char& byte) {
    for (;;) {
        const ssize_t got = ::read(fd, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got < 0 ? -1 : static_cast<int>(got);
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

EchoOff::EchoOff(int terminal) {
    termios settings{};
    if (::tcgetattr(terminal, &settings) != 0) {
        return;
    }
    termios quiet = settings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (::tcsetattr(terminal, TCSAFLUSH, &quiet) == 0) {
        saved = std::make_unique<Saved>(Saved{terminal, settings});
    }
}

EchoOff::~EchoOff() {
    if (saved) {
        static_cast<void>(::tcsetattr(saved->fd, TCSAFLUSH, &saved->settings));
    }
}

} // namespace vornctl
