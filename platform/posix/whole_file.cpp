#include "platform/whole_file.h"

#include "platform/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

std::string SystemReason() {
    return std::strerror(errno);
}

// A new file in the target's directory, so that the rename stays within one file system; the name
// begins with "." and the target's name, so that a file manager hides it and a person can tell whose it is.
struct TemporaryFile {
    UniqueFd fd;
    std::string path;
};

std::optional<TemporaryFile> CreateTemporaryBeside(const std::string& target, std::string& error) {
    const std::size_t slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string prefix = target.substr(0, nameStart) + "." + target.substr(nameStart) + ".";
    std::random_device randomness;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char suffix[sizeof "ffffffff.tmp"];
        std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(randomness()));
        std::string path = prefix + suffix;
        // 0666 leaves the permissions to the user's umask, as any new file of theirs.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd) {
            return TemporaryFile{std::move(fd), std::move(path)};
        }
        if (errno != EEXIST) {
            error = SystemReason();
            return std::nullopt;
        }
    }
    error = std::strerror(EEXIST);
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view contents) {
    std::string error;
    std::optional<TemporaryFile> temporary = CreateTemporaryBeside(path, error);
    if (!temporary) {
        return error;
    }
    // The data reaches the disk before the rename makes it the file, so a crash leaves the old file or
    // the new one, never a part of either.
    const bool saved = WriteAll(temporary->fd.Get(), contents) && ::fsync(temporary->fd.Get()) == 0 &&
                       ::close(temporary->fd.Release()) == 0 &&
                       ::rename(temporary->path.c_str(), path.c_str()) == 0;
    if (saved) {
        return std::nullopt;
    }
    error = SystemReason();
    ::unlink(temporary->path.c_str());
    return error;
}

} // namespace platform
