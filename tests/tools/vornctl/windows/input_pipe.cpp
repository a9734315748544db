#include "tests/tools/vornctl/input_pipe.h"

#include <fcntl.h>
#include <io.h>

namespace vornctl {
namespace {

// Room for every row of the tests, so that writing never waits for the reader.
constexpr unsigned pipeBytes = 64 * 1024;

} // namespace

InputPipe::InputPipe(const std::string& bytes) {
    int ends[2];
    if (::_pipe(ends, pipeBytes, _O_BINARY) != 0) {
        return;
    }
    readEnd = ends[0];
    ok = ::_write(ends[1], bytes.data(), static_cast<unsigned>(bytes.size())) ==
         static_cast<int>(bytes.size());
    ::_close(ends[1]);
}

InputPipe::~InputPipe() {
    if (readEnd >= 0) {
        ::_close(readEnd);
    }
}

std::string InputPipe::Rest() const {
    std::string rest;
    char buffer[256];
    int got = 0;
    while ((got = ::_read(readEnd, buffer, sizeof buffer)) > 0) {
        rest.append(buffer, static_cast<std::size_t>(got));
    }
    return rest;
}

} // namespace vornctl
