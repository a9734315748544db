/*
 * Fills a pipe up front and closes its write end, so that a reader meets the end of input after
 * the bytes. They must fit into the pipe, since nobody reads while the constructor writes.
 */
#include "tests/tools/vornctl/input_pipe.h"

#include <unistd.h>

namespace vornctl {

InputPipe::InputPipe(const std::string& bytes) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return;
    }
    readEnd = ends[0];
    ok = ::write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(ends[1]);
}

InputPipe::~InputPipe() {
    if (readEnd >= 0) {
        ::close(readEnd);
    }
}

std::string InputPipe::Rest() const {
    std::string rest;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(readEnd, buffer, sizeof buffer)) > 0) {
        rest.append(buffer, static_cast<std::size_t>(got));
    }
    return rest;
}

} // namespace vornctl
