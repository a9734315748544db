// The terminal under the password prompt of vornctl: whether a descriptor is one, and plain reads and
// writes of the C library's descriptors 0 to 2 (QuietTerminal switches the echo off). Main thread only.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vornctl {

[[nodiscard]] bool IsTerminal(int fd);

// What ReadByte returns when a signal interrupted the read (never on Windows).
inline constexpr int kReadInterrupted = -2;

// Reads one byte into byte: 1 when one was read, 0 at the end of the input, -1 on an error,
// kReadInterrupted when a signal came first.
[[nodiscard]] int ReadByte(int fd, char& byte);

// Reads what is there, up to buffer's size: the bytes read, 0 at the end of the input, -1 on an error
// (a read that a signal interrupts is made again).
[[nodiscard]] long ReadSome(int fd, std::span<char> buffer);

// Writes all of text, or as much as the descriptor takes before it fails.
void WriteText(int fd, std::string_view text);

// Writes all of text: 0 when every byte went out, else the error number of the write that failed.
[[nodiscard]] int WriteAll(int fd, std::string_view text);

// True when fd is open. A closed one is opened on the null device, so that no file the program opens
// later (the engine's socket, say) takes its number and receives what was meant for it.
[[nodiscard]] bool HoldDescriptor(int fd);

// Closes fd: 0, or the error number of the close.
[[nodiscard]] int CloseDescriptor(int fd);

} // namespace vornctl
