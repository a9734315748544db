// VS_FIXEDFILEINFO, the value of a version block's root: thirteen little-endian double words, the
// first two of them fixed (signature 0xFEEF04BD, structure version 0x00010000). The record below keeps
// the published order, and the byte form is produced from it field by field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
inline constexpr std::uint32_t kFixedFileInfoStrucVersion = 0x00010000;

struct FixedFileInfo {
    std::uint32_t signature = kFixedFileInfoSignature;
    std::uint32_t strucVersion = kFixedFileInfoStrucVersion;
    std::uint32_t fileVersionMS = 0;
    std::uint32_t fileVersionLS = 0;
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

inline constexpr std::size_t kFixedFileInfoSize = 52;

static_assert(sizeof(FixedFileInfo) == kFixedFileInfoSize);
static_assert(offsetof(FixedFileInfo, signature) == 0);
static_assert(offsetof(FixedFileInfo, strucVersion) == 4);
static_assert(offsetof(FixedFileInfo, fileVersionMS) == 8);
static_assert(offsetof(FixedFileInfo, fileVersionLS) == 12);
static_assert(offsetof(FixedFileInfo, productVersionMS) == 16);
static_assert(offsetof(FixedFileInfo, productVersionLS) == 20);
static_assert(offsetof(FixedFileInfo, fileFlagsMask) == 24);
static_assert(offsetof(FixedFileInfo, fileFlags) == 28);
static_assert(offsetof(FixedFileInfo, fileOS) == 32);
static_assert(offsetof(FixedFileInfo, fileType) == 36);
static_assert(offsetof(FixedFileInfo, fileSubtype) == 40);
static_assert(offsetof(FixedFileInfo, fileDateMS) == 44);
static_assert(offsetof(FixedFileInfo, fileDateLS) == 48);

[[nodiscard]] std::array<std::uint8_t, kFixedFileInfoSize> SerializeFixedFileInfo(const FixedFileInfo& info);

// The record from the value bytes of a block's root; none when they are too short or the signature is
// not there.
[[nodiscard]] std::optional<FixedFileInfo> ParseFixedFileInfo(std::span<const std::uint8_t> value);

} // namespace platform
