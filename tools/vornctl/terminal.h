// The terminal under the password prompt of vornctl: whether a descriptor is one, its echo switched
// off for a while, and plain reads and writes of the C library's descriptors 0 to 2. termios on
// Linux; the console mode (SetConsoleMode) on Windows. Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace vornctl {

[[nodiscard]] bool IsTerminal(int fd);

// Reads one byte into byte: 1 when one was read, 0 at the end of the input, -1 on an error.
[[nodiscard]] int ReadByte(int fd, char& byte);

// Writes all of text, or as much as the descriptor takes before it fails.
void WriteText(int fd, std::string_view text);

// Switches the terminal's echo off for its lifetime and back to what it was; does nothing when the
// descriptor is no terminal.
class EchoOff {
public:
    explicit EchoOff(int terminal);
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    ~EchoOff();

private:
    struct Saved;
    std::unique_ptr<Saved> saved;
};

} // namespace vornctl
