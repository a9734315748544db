/*
 * Appends lines to the log and reads it whole through POSIX calls. An append opens the existing
 * file, makes it with its heading and opens it again if it was missing, then writes once and
 * closes. The first step that fails ends the append, and its errno becomes the reason returned.
 */
#include "core/changes/change_log_file.h"

#include "core/changes/change_line.h"
#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

using platform::UniqueFd;

// Must run straight after the failing call, before another call can change errno.
std::string SystemReason() {
    return std::strerror(errno);
}

// Makes the file's folder and those above it that are missing, each readable by its owner only.
std::optional<std::string> MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        // Folders that exist count as made and keep their mode; for an absolute path the first
        // part is "/", which is always there.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return SystemReason();
        }
    }
    return std::nullopt;
}

// One write, so that a line never mixes with another program's; EINTR wrote nothing.
std::optional<std::string> WriteOnce(int fd, std::string_view bytes) {
    ssize_t written = 0;
    do {
        written = ::write(fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        return SystemReason();
    }
    // A short write is reported, not continued, as the rest could land after another program's
    // line.
    if (static_cast<std::size_t>(written) != bytes.size()) {
        return "only " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
               " bytes were written";
    }
    return std::nullopt;
}

std::optional<std::string> CloseChecked(UniqueFd& fd) {
    // Release takes the descriptor from its guard first, so it is not closed twice. The result
    // matters because some file systems report a failed write only at close.
    if (::close(fd.Release()) != 0) {
        return SystemReason();
    }
    return std::nullopt;
}

// The file with its heading, unless another program made it first.
std::optional<std::string> CreateWithHeading(const std::filesystem::path& file) {
    if (const std::optional<std::string> failed = MakeFolders(file.parent_path())) {
        return failed;
    }
    // The temporary file lies in the log's own folder because a hard link cannot cross file
    // systems. mkostemp replaces the X's in place and creates the file for its owner only, a mode
    // the log keeps as the link names the same file.
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd) {
        return SystemReason();
    }
    std::optional<std::string> failed = WriteOnce(fd.Get(), kChangeLogHeading);
    if (!failed) {
        failed = CloseChecked(fd);
    }
    // link never replaces an existing name: EEXIST means another program's log is already in
    // place, which serves as well. The temporary name is removed in either case.
    if (!failed && ::link(temporary.c_str(), file.c_str()) != 0 && errno != EEXIST) {
        failed = SystemReason();
    }
    ::unlink(temporary.c_str());
    return failed;
}

// With O_APPEND the system moves to the end of the file as part of each write. O_CREAT is left out
// so that a missing file gives ENOENT and goes through CreateWithHeading instead of starting
// without a heading.
UniqueFd OpenForAppending(const std::filesystem::path& file) {
    return UniqueFd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY));
}

} // namespace

std::optional<std::string> AppendChangeLine(const std::filesystem::path& file, std::string_view line) {
    UniqueFd fd = OpenForAppending(file);
    // Only a missing file is made; other errors, such as a denied permission, go to the reason
    // below.
    if (!fd && errno == ENOENT) {
        if (const std::optional<std::string> failed = CreateWithHeading(file)) {
            return failed;
        }
        fd = OpenForAppending(file);
    }
    if (!fd) {
        return SystemReason();
    }
    if (const std::optional<std::string> failed = WriteOnce(fd.Get(), line)) {
        return failed;
    }
    return CloseChecked(fd);
}

ChangeLogText ReadChangeLogFile(const std::filesystem::path& file) {
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        if (errno == ENOENT) {
            return {ChangeLogText::State::Missing, {}, {}};
        }
        return {ChangeLogText::State::Unreadable, {}, SystemReason()};
    }
    ChangeLogText read;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return read;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A failure part way drops the text already read, so the state Read always means the
            // whole file.
            return {ChangeLogText::State::Unreadable, {}, SystemReason()};
        }
        read.text.append(buffer, static_cast<std::size_t>(count));
    }
}
