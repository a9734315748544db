/*
 * Gathers a stream's bytes in a fixed buffer and hands them to a descriptor when the buffer is
 * full, at a flush and at the close. The first error is kept until Close turns it into words.
 */
#include "tools/vornctl/checked_output.h"

#include "tools/vornctl/terminal.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace vornctl {

CheckedOutput::CheckedOutput(int fd) : fd(fd) {
    setp(buffer.data(), buffer.data() + buffer.size());
    if (!HoldDescriptor(fd)) {
        failure = EBADF;
    }
}

CheckedOutput::~CheckedOutput() {
    if (!closed) {
        static_cast<void>(Close());
    }
}

std::optional<std::string> CheckedOutput::Close() {
    WriteBuffered();
    closed = true;
    // The descriptor is closed even after a failed write, but the earlier error stays the one
    // reported.
    if (const int error = CloseDescriptor(fd); error != 0 && !failure) {
        failure = error;
    }
    if (failure) {
        return std::strerror(*failure);
    }
    return std::nullopt;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    WriteBuffered();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        // There is room for c, since WriteBuffered has just emptied the buffer, whether or not the
        // write succeeded.
        pbump(1);
    }
    // Success is returned even after a failed write; the failure shows in sync and Close.
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
    WriteBuffered();
    return failure ? -1 : 0;
}

// After a failure the bytes are dropped: what follows them cannot make the output whole again.
void CheckedOutput::WriteBuffered() {
    if (!failure) {
        if (const int error =
                WriteAll(fd, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
            error != 0) {
            failure = error;
        }
    }
    setp(buffer.data(), buffer.data() + buffer.size());
}

} // namespace vornctl
