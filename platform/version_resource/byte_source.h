// Random access to the bytes of something that is read but never trusted: a file on disk or a buffer.
// Every read is checked against the size first, so a parser that reads only through this interface
// cannot read out of bounds, whatever offsets the data claims.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    [[nodiscard]] virtual std::uint64_t Size() const = 0;

    // Fills all of out with the bytes from offset on; false when any of them lies past the end or
    // cannot be read.
    [[nodiscard]] virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;

protected:
    [[nodiscard]] bool Contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= Size() && length <= Size() - offset;
    }
};

} // namespace platform
