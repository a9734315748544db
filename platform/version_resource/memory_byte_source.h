// A ByteSource over a buffer that the caller keeps alive for the source's lifetime.
#pragma once

#include "platform/version_resource/byte_source.h"

namespace platform {

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    [[nodiscard]] std::uint64_t Size() const override { return bytes.size(); }
    [[nodiscard]] bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> bytes;
};

} // namespace platform
