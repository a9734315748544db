/*
 * Copies the requested range out of the buffer, or refuses it whole and leaves out untouched.
 */
#include "platform/version_resource/memory_byte_source.h"

#include <algorithm>

namespace platform {

bool MemoryByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (!Contains(offset, out.size())) {
        return false;
    }
    // Contains has already bounded offset by the buffer's size.
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
}

} // namespace platform
