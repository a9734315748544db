#include "tools/vornctl/private_file.h"

#include "core/modules/module_text.h"
#include "platform/secure_wipe.h"

#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vornctl {

namespace {

std::string ModeText(mode_t mode) {
    char text[sizeof "0777"];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

} // namespace

std::string ReadPrivateFile(const std::string& path, std::vector<char>& contents) {
    contents.clear();
    const std::string name = "'" + PlainText(path) + "'";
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
    if ((status.st_mode & (S_IRGRP | S_IROTH)) != 0) {
        return name + " may be read by its group or by others (mode " + ModeText(status.st_mode) +
               "): make it private first, as with chmod 600 " + name;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestPrivateFile) {
        return name + " is larger than 1 MiB";
    }
    // Room taken once, so no partial copy of the secrets is left behind in freed memory.
    contents.reserve(kLargestPrivateFile + 1);
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            SecureWipe(chunk);
            SecureWipe(contents);
            contents.clear();
            return name + " cannot be read: " + std::strerror(errno);
        }
        if (got == 0) {
            break;
        }
        if (contents.size() + static_cast<std::size_t>(got) > kLargestPrivateFile) {
            SecureWipe(chunk);
            SecureWipe(contents);
            contents.clear();
            return name + " is larger than 1 MiB";
        }
        contents.insert(contents.end(), chunk, chunk + got);
    }
    SecureWipe(chunk);
    return {};
}

} // namespace vornctl
