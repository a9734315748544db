/*
 * Passes the version calls on to the block loader and the query functions. The size call and the
 * read call each load the file afresh, so a file replaced between them can give a different block.
 */
#include "platform/version_resource/file_version.h"

#include "platform/version_resource/version_resource.h"

#include <algorithm>

namespace platform {

std::uint32_t FileVersionInfoSize(const std::string& path) {
    const auto block = LoadVersionBlock(path);
    // The loader caps a block at 65535 bytes, so the cast loses nothing.
    return block ? static_cast<std::uint32_t>(block->size()) : 0;
}

bool FileVersionInfo(const std::string& path, std::span<std::uint8_t> block) {
    const auto loaded = LoadVersionBlock(path);
    if (!loaded) {
        return false;
    }
    // A shorter destination gets only the block's beginning, still with true.
    std::copy_n(loaded->begin(), std::min(loaded->size(), block.size()), block.begin());
    return true;
}

std::optional<std::vector<std::uint8_t>> FileVersionValue(std::span<const std::uint8_t> block,
                                                          std::string_view subBlock) {
    return QueryVersionValue(block, subBlock);
}

std::optional<std::string> FileVersionString(std::span<const std::uint8_t> block, std::string_view subBlock) {
    return QueryVersionString(block, subBlock);
}

} // namespace platform
