// Finds a section of an ELF file by name through the file header and the section header table alone:
// 32- and 64-bit files in either byte order, nothing loaded, run or relocated. Every count, size and
// offset that the file states is checked against the file's real size before it is used, so a
// truncated, hostile or foreign file only yields "not found".
#pragma once

#include "platform/version_resource/byte_source.h"

#include <optional>
#include <string_view>

namespace platform {

// Where a section's bytes lie in the file; offset + size never exceeds the file's size.
struct ElfSection {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The first section with this name that has bytes in the file (not SHT_NOBITS).
[[nodiscard]] std::optional<ElfSection> FindElfSection(const ByteSource& file, std::string_view name);

} // namespace platform
