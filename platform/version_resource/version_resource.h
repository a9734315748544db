// Version resources on a platform that has none: a VS_VERSIONINFO block in Microsoft's published layout,
// embedded at build time in a dedicated ELF section of the file, found on disk through the file's
// section headers (never by loading it) and queried with the paths of the Win32 version functions:
//   "\"                               the VS_FIXEDFILEINFO bytes
//   "\VarFileInfo\Translation"        the translation list, pairs of 16-bit language and code page
//   "\StringFileInfo\040904b0\<key>"  a string value, as UTF-8
// Keys are compared ignoring ASCII case. Files and blocks are untrusted: every length and offset in
// them is checked, and anything malformed yields none. The functions keep no state and may be called
// from any thread.
#pragma once

#include "platform/version_resource/byte_source.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The code page of string tables in Unicode (UTF-16), the "04B0" of a table key such as "040904B0".
inline constexpr std::uint16_t kCodePageUnicode = 1200;

// The section that holds a file's block.
inline constexpr std::string_view kVersionSectionName = ".vs_version_info";

// The file's block, read from disk; none when the file cannot be read, is not ELF or has no block.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadVersionBlock(const std::string& path);

// The same for a file that is already open, or bytes in memory.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadVersionBlock(const ByteSource& file);

// True when the block starts with a well-formed "VS_VERSION_INFO" node that fits in it.
[[nodiscard]] bool IsVersionBlock(std::span<const std::uint8_t> block);

// The raw value bytes of the node that subBlock names; "\" gives the fixed block.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> QueryVersionValue(std::span<const std::uint8_t> block,
                                                                         std::string_view subBlock);

// A text value converted from UTF-16 to UTF-8, ending at its first NUL.
[[nodiscard]] std::optional<std::string> QueryVersionString(std::span<const std::uint8_t> block,
                                                            std::string_view subBlock);

} // namespace platform
