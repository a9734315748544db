/*
 * Opens a regular file, notes its size and serves reads at absolute offsets. The descriptor passes
 * from Open into the returned object and on with each move; -1 marks an object that holds none, so
 * only one object closes it.
 */
#include "platform/file_byte_source.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<FileByteSource> FileByteSource::Open(const std::string& path) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; the type check below then refuses it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    // No object owns the descriptor yet, so this path closes it itself. A negative size is refused
    // before the cast below could turn it into a huge one.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return FileByteSource(descriptor, static_cast<std::uint64_t>(status.st_size));
}

FileByteSource::FileByteSource(FileByteSource&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), size(std::exchange(other.size, 0)) {}

FileByteSource& FileByteSource::operator=(FileByteSource&& other) noexcept {
    // Without this test a self-move would close the descriptor that the object goes on using.
    if (this != &other) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        descriptor = std::exchange(other.descriptor, -1);
        size = std::exchange(other.size, 0);
    }
    return *this;
}

FileByteSource::~FileByteSource() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

bool FileByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (descriptor < 0 || !Contains(offset, out.size())) {
        return false;
    }
    std::size_t done = 0;
    while (done < out.size()) {
        // pread may return less than asked: if 60 of 100 bytes come, the next round asks for 40 at
        // offset + 60.
        const ssize_t got =
            ::pread(descriptor, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of a file that has shrunk; looping on it would never finish. After a
        // false return, out may be partly overwritten.
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace platform
