// vornctl's standard output as a stream buffer that checks every write: the bytes go to the descriptor
// with the system's own write, and the first write that fails keeps its reason, so that a result that
// did not reach its reader (a full disk, a closed descriptor, a reader gone) is a failure with its
// reason rather than a silent loss. The close is checked too. A descriptor closed from the start is
// held on the null device, so that nothing the program opens later receives its output. Main thread
// only.
#pragma once

#include <array>
#include <optional>
#include <streambuf>
#include <string>

namespace vornctl {

class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;
    ~CheckedOutput() override;

    // Writes what is left and closes the descriptor; the reason, in the system's words, when a write or
    // the close failed, nothing when every byte went out.
    [[nodiscard]] std::optional<std::string> Close();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void WriteBuffered();

    int fd;
    bool closed = false;
    std::optional<int> failure; // the error number of the first write or close that failed
    std::array<char, 4096> buffer{};
};

} // namespace vornctl
