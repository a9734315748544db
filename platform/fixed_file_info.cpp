/*
 * Converts a FixedFileInfo to and from its little-endian record. Both directions walk one table of
 * member pointers, so the table's order alone sets the layout and the two cannot drift apart.
 * Parsing also demands the signature, while serializing writes whatever signature the struct
 * holds.
 */
#include "platform/fixed_file_info.h"

#include "platform/byte_order.h"

namespace platform {
namespace {

// The fields in byte order of the record: field i lies at offset 4 * i, as the asserts in the header
// confirm.
constexpr std::array<std::uint32_t FixedFileInfo::*, 13> fields{
    &FixedFileInfo::signature,     &FixedFileInfo::strucVersion,     &FixedFileInfo::fileVersionMS,
    &FixedFileInfo::fileVersionLS, &FixedFileInfo::productVersionMS, &FixedFileInfo::productVersionLS,
    &FixedFileInfo::fileFlagsMask, &FixedFileInfo::fileFlags,        &FixedFileInfo::fileOS,
    &FixedFileInfo::fileType,      &FixedFileInfo::fileSubtype,      &FixedFileInfo::fileDateMS,
    &FixedFileInfo::fileDateLS,
};
// 13 fields of 4 bytes make 52, so a size constant that disagrees with the table stops the build.
static_assert(fields.size() * 4 == fixedFileInfoSize);

} // namespace

std::array<std::uint8_t, fixedFileInfoSize> SerializeFixedFileInfo(const FixedFileInfo& info) {
    std::array<std::uint8_t, fixedFileInfoSize> bytes{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        WriteLe32(bytes, 4 * i, info.*fields[i]);
    }
    return bytes;
}

std::optional<FixedFileInfo> ParseFixedFileInfo(std::span<const std::uint8_t> value) {
    // Checked before any field is read. A longer value is accepted and its bytes past the record
    // are ignored.
    if (value.size() < fixedFileInfoSize) {
        return std::nullopt;
    }
    FixedFileInfo info;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        info.*fields[i] = ReadLe32(value, 4 * i);
    }
    if (info.signature != fixedFileInfoSignature) {
        return std::nullopt;
    }
    return info;
}

} // namespace platform
