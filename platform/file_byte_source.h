// A ByteSource over a regular file, read with pread and never mapped or executed. Opening refuses
// anything but a regular file (a FIFO or a device could block or never end). The source owns its
// descriptor; the size is taken once at opening, and a file that shrinks later only makes reads fail.
#pragma once

#include "platform/byte_source.h"

#include <optional>
#include <string>

namespace platform {

class FileByteSource final : public ByteSource {
public:
    [[nodiscard]] static std::optional<FileByteSource> Open(const std::string& path);

    FileByteSource(FileByteSource&& other) noexcept;
    FileByteSource& operator=(FileByteSource&& other) noexcept;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;
    ~FileByteSource() override;

    [[nodiscard]] std::uint64_t Size() const override { return size; }
    [[nodiscard]] bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    FileByteSource(int descriptor, std::uint64_t size) : descriptor(descriptor), size(size) {}

    int descriptor = -1;
    std::uint64_t size = 0;
};

} // namespace platform
