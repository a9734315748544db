/*
 * Takes the version block out of an ELF file: finds its section, reads it up to the largest
 * possible block, trims it to the length the block states and has IsVersionBlock confirm it.
 */
#include "platform/version_resource/version_resource.h"

#include "platform/version_resource/byte_order.h"
#include "platform/version_resource/elf_section_finder.h"
#include "platform/version_resource/file_byte_source.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// A block's length is a 16-bit field, so no more of a section than this is ever read.
constexpr std::uint64_t kLargestBlock = std::numeric_limits<std::uint16_t>::max();

} // namespace

std::optional<std::vector<std::uint8_t>> LoadVersionBlock(const std::string& path) {
    const auto file = FileByteSource::Open(path);
    if (!file) {
        return std::nullopt;
    }
    return LoadVersionBlock(*file);
}

std::optional<std::vector<std::uint8_t>> LoadVersionBlock(const ByteSource& file) {
    const auto section = FindElfSection(file, kVersionSectionName);
    if (!section) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(std::min(section->size, kLargestBlock));
    // Two bytes are the least that can hold the length field read next.
    if (bytes.size() < 2 || !file.Read(section->offset, bytes)) {
        return std::nullopt;
    }
    const std::size_t length = ReadLe16(bytes, 0);
    // A block claiming more than was read is cut off, so it is refused.
    if (length > bytes.size()) {
        return std::nullopt;
    }
    // Drops what follows the block in its section: 600 bytes read with a stated length of 580
    // leave 580.
    bytes.resize(length);
    if (!IsVersionBlock(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
