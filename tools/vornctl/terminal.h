// The terminal under the password prompt of vornctl: whether a descriptor is one, and plain reads and
// writes of the C library's descriptors 0 to 2 (QuietTerminal switches the echo off). Main thread only.
#pragma once

#include <string_view>

namespace vornctl {

[[nodiscard]] bool IsTerminal(int fd);

// What ReadByte returns when a signal interrupted the read (never on Windows).
inline constexpr int kReadInterrupted = -2;

// Reads one byte into byte: 1 when one was read, 0 at the end of the input, -1 on an error,
// kReadInterrupted when a signal came first.
[[nodiscard]] int ReadByte(int fd, char& byte);

// Writes all of text, or as much as the descriptor takes before it fails.
void WriteText(int fd, std::string_view text);

} // namespace vornctl
