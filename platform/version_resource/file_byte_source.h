// A ByteSource over a regular file, read with pread and never mapped or executed. Opening refuses
// anything but a regular file (a FIFO or a device could block or never end). The source owns its
// descriptor; the size is taken once at opening, and a file that shrinks later only makes reads fail.
#pragma once

#include "platform/unique_fd.h"
#include "platform/version_resource/byte_source.h"

#include <optional>
#include <string>
#include <utility>

namespace platform {

class FileByteSource final : public ByteSource {
public:
    [[nodiscard]] static std::optional<FileByteSource> Open(const std::string& path);

    [[nodiscard]] std::uint64_t Size() const override { return size; }
    [[nodiscard]] bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    FileByteSource(UniqueFd descriptor, std::uint64_t size) : descriptor(std::move(descriptor)), size(size) {}

    UniqueFd descriptor;
    std::uint64_t size = 0;
};

} // namespace platform
