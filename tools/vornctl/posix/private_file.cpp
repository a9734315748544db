/*
 * Opens a file of secrets, judges it by the status of the open descriptor and hands a read
 * callback to ReadPrivateContents, which applies the size limit and wipes on failure. Each refusal
 * before that returns with contents already emptied.
 */
#include "tools/vornctl/private_file.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/private_contents.h"

#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vornctl {

namespace {

// Keeps the permission bits and drops the file type: 0100644 becomes "0644". Four octal digits and
// the NUL fill the buffer exactly.
std::string ModeText(mode_t mode) {
    char text[sizeof "0777"];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

} // namespace

std::string ReadPrivateFile(const std::string& path, std::vector<char>& contents) {
    contents.clear();
    const std::string name = "'" + PlainText(path) + "'";
    // Opened before it is checked, so that fstat and the reads concern the same file even if the
    // path is replaced meanwhile.
    const platform::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        return name + " cannot be opened: " + std::strerror(errno);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        return name + " cannot be examined: " + std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return name + " is a directory";
    }
    // A pipe, as /dev/stdin of a password manager's output, holds its bytes on no disk; an anonymous
    // one is its owner's alone (mode 0600), a named one must be made so as a file is.
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        return name + " is neither a regular file nor a pipe";
    }
    // Only the read bits count here: 0600 and 0400 pass, 0640 and 0604 are refused.
    if ((status.st_mode & (S_IRGRP | S_IROTH)) != 0) {
        return name + " may be read by its group or by others (mode " + ModeText(status.st_mode) +
               "): make it private first, as with chmod 600 " + name;
    }
    const auto read = [&file](std::span<char> into, std::string& error) -> std::optional<std::size_t> {
        for (;;) {
            const ssize_t got = ::read(file.Get(), into.data(), into.size());
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR) {
                error = std::strerror(errno);
                return std::nullopt;
            }
        }
    };
    // For a pipe st_size does not tell how much will come, so the limit then rests on the bytes
    // counted while reading.
    return ReadPrivateContents(name, static_cast<std::uintmax_t>(status.st_size), read, contents);
}

} // namespace vornctl
