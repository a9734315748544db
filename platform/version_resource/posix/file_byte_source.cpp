/*
 * Opens a file, checks through its descriptor that it is a regular one, and serves positioned
 * reads that leave no shared file position behind.
 */
#include "platform/version_resource/file_byte_source.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<FileByteSource> FileByteSource::Open(const std::string& path) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; the type check below then refuses it.
    UniqueFd descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!descriptor) {
        return std::nullopt;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        return std::nullopt;
    }
    return FileByteSource(std::move(descriptor), static_cast<std::uint64_t>(status.st_size));
}

bool FileByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (!descriptor || !Contains(offset, out.size())) {
        return false;
    }
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(descriptor.Get(), out.data() + done, out.size() - done,
                                    static_cast<off_t>(offset + done));
        // A signal interrupted the call before any byte arrived; ask again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file now ends earlier than its recorded size. Part of out may already be
        // filled by then.
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace platform
