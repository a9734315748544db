// What reading a private file does the same way on every system, once the file is open and found to
// be private: its size checked, room taken once, its bytes read in chunks up to kLargestPrivateFile,
// and every copy of them wiped when the read fails. The file's opening and checks are in posix/ and
// windows/private_file.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vornctl {

// One read of the open file into `into`: how many bytes it gave (0 at its end), or nothing with the
// system's reason in `error`.
using ChunkReader = std::function<std::optional<std::size_t>(std::span<char> into, std::string& error)>;

// The reason in words when the contents are not read (contents is then empty); empty on success.
// `name` is the file's name as the messages write it; `size` is the size the system gives for it.
[[nodiscard]] std::string ReadPrivateContents(const std::string& name, std::uintmax_t size,
                                              const ChunkReader& read, std::vector<char>& contents);

} // namespace vornctl
