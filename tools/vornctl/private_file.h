// Reading a file that holds secrets, such as the passwords of vornctl apply: it is read only when no
// one but its owner may read it, so that a password file left readable to others is noticed and made
// private before its passwords are used. On Linux a pipe is read too (such as /dev/stdin fed by a
// password manager), whose bytes are on no disk; a named one must be private as a file must. The bytes go
// into a buffer that the caller wipes. The opening and the checks are the system's own (posix/,
// windows/); the reading is the same on each (private_contents.h).
#pragma once

#include <string>
#include <vector>

namespace vornctl {

// The largest file taken: a line per module is far less.
inline constexpr std::size_t kLargestPrivateFile = 1024 * 1024;

// The reason in words when the file is not read (contents is then empty); empty on success.
[[nodiscard]] std::string ReadPrivateFile(const std::string& path, std::vector<char>& contents);

} // namespace vornctl
