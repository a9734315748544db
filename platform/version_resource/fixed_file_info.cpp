/*
 * Converts the record to and from its 52 little-endian bytes by walking one table of member
 * pointers in both directions, so the two forms cannot disagree on field order.
 */
#include "platform/version_resource/fixed_file_info.h"

#include "platform/version_resource/byte_order.h"

namespace platform {
namespace {

// The fields in byte order of the record: field i lies at offset 4 * i, as the asserts in the header
// confirm.
constexpr std::array<std::uint32_t FixedFileInfo::*, 13> kFields{
    &FixedFileInfo::signature,     &FixedFileInfo::strucVersion,     &FixedFileInfo::fileVersionMS,
    &FixedFileInfo::fileVersionLS, &FixedFileInfo::productVersionMS, &FixedFileInfo::productVersionLS,
    &FixedFileInfo::fileFlagsMask, &FixedFileInfo::fileFlags,        &FixedFileInfo::fileOS,
    &FixedFileInfo::fileType,      &FixedFileInfo::fileSubtype,      &FixedFileInfo::fileDateMS,
    &FixedFileInfo::fileDateLS,
};
// Fails the build when the table and the record's size no longer match.
static_assert(kFields.size() * 4 == kFixedFileInfoSize);

} // namespace

std::array<std::uint8_t, kFixedFileInfoSize> SerializeFixedFileInfo(const FixedFileInfo& info) {
    std::array<std::uint8_t, kFixedFileInfoSize> bytes{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // With i = 2, a fileVersionMS of 0x00010002 becomes 02 00 01 00 at offset 8.
        WriteLe32(bytes, 4 * i, info.*kFields[i]);
    }
    return bytes;
}

std::optional<FixedFileInfo> ParseFixedFileInfo(std::span<const std::uint8_t> value) {
    // Longer input is accepted and the bytes after the record are ignored.
    if (value.size() < kFixedFileInfoSize) {
        return std::nullopt;
    }
    FixedFileInfo info;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        info.*kFields[i] = ReadLe32(value, 4 * i);
    }
    // Only the signature is checked; strucVersion is returned as found.
    if (info.signature != kFixedFileInfoSignature) {
        return std::nullopt;
    }
    return info;
}

} // namespace platform
