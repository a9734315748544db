// A file's version information through the calls of the Windows version library, on every platform:
// on Windows they are GetFileVersionInfoSizeA, GetFileVersionInfoA and VerQueryValueA themselves;
// elsewhere the block comes from the file's version section (version_resource.h) and is queried by
// the same paths: "\", "\VarFileInfo\Translation", "\StringFileInfo\<lang><cp>\<key>". Strings come
// back in the platform's 8-bit encoding (UTF-8 on Linux, the ANSI code page on Windows). No state;
// any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bytes that FileVersionInfo needs for the file's version information; 0 when it has none.
[[nodiscard]] std::uint32_t FileVersionInfoSize(const std::string& path);

// Reads the file's version information into block, which holds FileVersionInfoSize bytes.
[[nodiscard]] bool FileVersionInfo(const std::string& path, std::span<std::uint8_t> block);

// The raw bytes of the value that subBlock names, in a block filled by FileVersionInfo.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> FileVersionValue(std::span<const std::uint8_t> block,
                                                                        std::string_view subBlock);

// A text value, ending at its first NUL.
[[nodiscard]] std::optional<std::string> FileVersionString(std::span<const std::uint8_t> block,
                                                           std::string_view subBlock);

} // namespace platform
