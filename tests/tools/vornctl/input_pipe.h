// A pipe for the password reader's tests, holding the bytes given with its writing end closed: the
// reading end sees them, then the end of input. pipe on Linux; _pipe in binary mode on Windows, so
// that the reader gets the very bytes written on both.
#pragma once

#include <string>

namespace vornctl {

class InputPipe {
public:
    explicit InputPipe(const std::string& bytes);
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;
    ~InputPipe();

    // What is left after the reader.
    [[nodiscard]] std::string Rest() const;

    int readEnd = -1;
    bool ok = false;
};

} // namespace vornctl
